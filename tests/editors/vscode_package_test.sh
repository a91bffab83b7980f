#!/usr/bin/env bash
# vscode_package_test.sh <repository root> <out.vsix>: packages the VS Code
# extension with scripts/package-vscode.sh and checks that the .vsix holds
# the extension, its manifest, the grammar and the language client it starts
# vorel2-lsp with. Skipped (77) without npm.
set -euo pipefail
root=$1
out=$2
command -v npm > /dev/null || { echo "npm is not installed: the .vsix is not built"; exit 77; }
rm -f "$out"
"$root/scripts/package-vscode.sh" "$out"
listing=$(python3 -c 'import sys, zipfile; print("\n".join(zipfile.ZipFile(sys.argv[1]).namelist()))' "$out")
for entry in extension/package.json extension/extension.js extension/server_path.js \
             extension/syntaxes/dvl.tmLanguage.json extension/LICENSE.txt \
             extension/node_modules/vscode-languageclient/node.js; do
  grep -qx "$entry" <<< "$listing" || { echo "FAIL: $entry is not in $(basename "$out")" >&2; exit 1; }
done
if grep -q '^extension/test/' <<< "$listing"; then
  echo "FAIL: the grammar tests are packaged" >&2
  exit 1
fi
echo "vscode package: $(basename "$out") holds the extension and the language client"
