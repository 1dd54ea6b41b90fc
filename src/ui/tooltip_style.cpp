#include "ui/tooltip_style.h"

#include <QApplication>
#include <QPalette>
#include <QProxyStyle>
#include <QToolTip>
#include <QWidget>

namespace quob {

namespace {

// No delay before a tooltip shows, nor before the next one does.
class ToolTipTiming final : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    if (hint == SH_ToolTip_WakeUpDelay || hint == SH_ToolTip_FallAsleepDelay) return 0;
    return QProxyStyle::styleHint(hint, option, widget, data);
  }
};

}  // namespace

void ApplyToolTipStyle(QApplication& app) {
  app.setStyle(new ToolTipTiming(app.style()->name()));
  QPalette palette = QToolTip::palette();
  palette.setColor(QPalette::ToolTipBase, Qt::black);
  palette.setColor(QPalette::ToolTipText, Qt::white);
  palette.setColor(QPalette::Window, Qt::black);
  palette.setColor(QPalette::WindowText, Qt::white);
  QToolTip::setPalette(palette);
  app.setStyleSheet(app.styleSheet() +
                    "QToolTip { color: #ffffff; background-color: #000000; "
                    "border: 1px solid #ffffff; max-width: 100px; }");
}

void SetToolTip(QWidget* control, const QString& text) {
  // Rich text is what a tooltip wraps; the text itself is shown as it is.
  control->setToolTip("<p>" + text.toHtmlEscaped() + "</p>");
}

}  // namespace quob
