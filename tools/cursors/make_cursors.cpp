// Draws the 3D view's five pointer shapes and writes them as XPM files (32 x 32 pixels, black,
// white and transparent, the hot spot in the header line) into the folder given:
//   cursor-normal.xpm        the plain pointer
//   cursor-depth.xpm         the pointer with a "Z": Z held, drags move along the view's depth
//   cursor-object.xpm        the pointer with a box: Shift held, drags move the object
//   cursor-object-depth.xpm  the box and the "Z": Shift and Z held
//   cursor-control-pick.xpm  cross hairs with a chain link: the next pick names a control object
// Every shape is drawn here from lines and polygons; no picture is taken from elsewhere.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kSize = 32;

enum Ink : char { kClear = ' ', kWhite = '.', kBlack = '#' };

using Mask = std::array<std::array<bool, kSize>, kSize>;

struct Point {
  double x, y;
};

class Canvas {
 public:
  Canvas() {
    for (auto& row : pixels_) row.fill(kClear);
  }

  // A white body with a black outline one pixel wide, painted over what is there.
  void Body(const Mask& m) {
    Paint(Grow(m), kBlack);
    Paint(m, kWhite);
  }
  // A black stroke with a white halo one pixel wide, so it shows on any background.
  void Stroke(const Mask& m) {
    Paint(Grow(m), kWhite);
    Paint(m, kBlack);
  }
  // Black lines on a body drawn before.
  void Line(const Mask& m) { Paint(m, kBlack); }

  std::string Xpm(const std::string& name, int hotX, int hotY) const {
    std::string text = "/* XPM */\nstatic const char *" + name + "[] = {\n";
    text += "\"" + std::to_string(kSize) + " " + std::to_string(kSize) + " 3 1 " +
            std::to_string(hotX) + " " + std::to_string(hotY) + "\",\n";
    text += "\"  c None\",\n\". c #FFFFFF\",\n\"# c #000000\",\n";
    for (int y = 0; y < kSize; ++y) {
      text += "\"";
      text.append(pixels_[size_t(y)].begin(), pixels_[size_t(y)].end());
      text += y + 1 < kSize ? "\",\n" : "\"\n";
    }
    text += "};\n";
    return text;
  }

 private:
  void Paint(const Mask& m, Ink ink) {
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        if (m[size_t(y)][size_t(x)]) pixels_[size_t(y)][size_t(x)] = ink;
      }
    }
  }
  static Mask Grow(const Mask& m) {
    Mask g{};
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const int sx = x + dx, sy = y + dy;
            if (sx >= 0 && sy >= 0 && sx < kSize && sy < kSize && m[size_t(sy)][size_t(sx)]) {
              g[size_t(y)][size_t(x)] = true;
            }
          }
        }
      }
    }
    return g;
  }

  std::array<std::array<char, kSize>, kSize> pixels_;
};

// The pixels whose centres lie inside the polygon (even-odd rule).
Mask Polygon(const std::vector<Point>& corners) {
  Mask m{};
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const double px = x + 0.5, py = y + 0.5;
      bool inside = false;
      for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const Point& a = corners[i];
        const Point& b = corners[j];
        if ((a.y > py) != (b.y > py) && px < (b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x) {
          inside = !inside;
        }
      }
      m[size_t(y)][size_t(x)] = inside;
    }
  }
  return m;
}

// The pixels within half a pixel of the segments' lines (from pixel centre to pixel centre).
Mask Lines(const std::vector<std::array<Point, 2>>& segments) {
  Mask m{};
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      for (const auto& [a, b] : segments) {
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double len2 = dx * dx + dy * dy;
        double t = len2 > 0 ? ((x - a.x) * dx + (y - a.y) * dy) / len2 : 0;
        t = std::clamp(t, 0.0, 1.0);
        const double ex = a.x + t * dx - x, ey = a.y + t * dy - y;
        if (ex * ex + ey * ey <= 0.25) m[size_t(y)][size_t(x)] = true;
      }
    }
  }
  return m;
}

// A ring of the given radii around (cx, cy).
Mask Ring(double cx, double cy, double inner, double outer) {
  Mask m{};
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const double r = std::hypot(x - cx, y - cy);
      m[size_t(y)][size_t(x)] = r >= inner && r <= outer;
    }
  }
  return m;
}

// The pointer with its tip at the hot spot (1, 1).
void Arrow(Canvas& c) {
  c.Body(Polygon({{1, 1}, {1, 18}, {5.2, 14.2}, {8, 20.5}, {10.5, 19.5}, {7.8, 13.3}, {13, 13}}));
}

// A bold "Z" with its top-left corner at (x, y), 8 x 8 pixels.
void DepthMark(Canvas& c, int x, int y) {
  const double l = x, r = x + 7, t = y, b = y + 7;
  c.Stroke(Lines({{{{l, t}, {r, t}}},
                  {{{l, t + 1}, {r, t + 1}}},
                  {{{r, t + 1}, {l, b - 1}}},
                  {{{r - 1, t + 1}, {l, b - 2}}},
                  {{{l, b - 1}, {r, b - 1}}},
                  {{{l, b}, {r, b}}}}));
}

// A box seen from a corner, the object that Shift drags: a front square and its top and side.
void ObjectMark(Canvas& c, int x, int y) {
  c.Body(Polygon({{x + 0.0, y + 3.0},
                  {x + 3.0, y + 0.0},
                  {x + 11.0, y + 0.0},
                  {x + 11.0, y + 8.0},
                  {x + 8.0, y + 11.0},
                  {x + 0.0, y + 11.0}}));
  c.Line(Lines({{{{x + 0.0, y + 3.0}, {x + 8.0, y + 3.0}}},
                {{{x + 8.0, y + 3.0}, {x + 8.0, y + 10.0}}},
                {{{x + 8.0, y + 3.0}, {x + 10.0, y + 1.0}}}}));
}

Canvas ControlPick() {
  Canvas c;
  // Cross hairs through the hot spot (15, 15), open in the middle so the object stays visible.
  c.Stroke(Lines({{{{15, 3}, {15, 11}}},
                  {{{15, 19}, {15, 27}}},
                  {{{3, 15}, {11, 15}}},
                  {{{19, 15}, {27, 15}}}}));
  c.Stroke(Ring(15, 15, 5.6, 6.5));
  // Two links of a chain at the lower right: this object will follow the one picked.
  c.Stroke(Ring(23.5, 26.5, 1.9, 2.9));
  c.Stroke(Ring(27.5, 26.5, 1.9, 2.9));
  return c;
}

bool Write(const std::filesystem::path& folder, const std::string& file, const Canvas& c, int hotX,
           int hotY) {
  std::string name = file.substr(0, file.find('.'));
  std::replace(name.begin(), name.end(), '-', '_');
  std::ofstream out(folder / file, std::ios::binary);
  out << c.Xpm(name, hotX, hotY);
  out.close();
  if (!out) {
    std::fprintf(stderr, "make-cursors: cannot write %s\n", (folder / file).c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  Canvas normal;
  Arrow(normal);
  Canvas depth = normal;
  DepthMark(depth, 20, 20);
  Canvas object = normal;
  ObjectMark(object, 14, 17);
  Canvas objectDepth = object;
  DepthMark(objectDepth, 23, 6);
  bool ok = Write(folder, "cursor-normal.xpm", normal, 1, 1);
  ok = Write(folder, "cursor-depth.xpm", depth, 1, 1) && ok;
  ok = Write(folder, "cursor-object.xpm", object, 1, 1) && ok;
  ok = Write(folder, "cursor-object-depth.xpm", objectDepth, 1, 1) && ok;
  ok = Write(folder, "cursor-control-pick.xpm", ControlPick(), 15, 15) && ok;
  return ok ? 0 : 1;
}
