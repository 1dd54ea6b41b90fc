# Converts the manual (Markdown) into the HTML page the editor's Help opens.
# cmake -DLOWDOWN=... -DIN=docs/manual.md -DOUT=manual.html -P cmake/Manual.cmake
execute_process(COMMAND ${LOWDOWN} -Thtml --out-no-smarty ${IN}
                OUTPUT_VARIABLE body RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lowdown could not convert ${IN}: ${errors}")
endif()
file(WRITE ${OUT}.part "<!DOCTYPE html>
<html lang=\"en\">
<head>
<meta charset=\"utf-8\">
<meta name=\"viewport\" content=\"width=device-width,initial-scale=1\">
<title>Quobrastine manual</title>
<style>
body { font-family: sans-serif; line-height: 1.45; max-width: 52em; margin: 2em auto; padding: 0 1em; color: #222; }
h1, h2, h3 { line-height: 1.2; }
h2 { border-bottom: 1px solid #ccc; padding-bottom: 0.2em; margin-top: 2em; }
table { border-collapse: collapse; margin: 1em 0; }
th, td { border: 1px solid #ccc; padding: 0.3em 0.6em; text-align: left; vertical-align: top; }
th { background: #f2f2f2; }
code, pre { font-family: monospace; background: #f4f4f4; }
pre { padding: 0.6em; overflow-x: auto; }
</style>
</head>
<body>
${body}
</body>
</html>
")
# Renamed into place, so an interrupted build never leaves half a page.
file(RENAME ${OUT}.part ${OUT})
