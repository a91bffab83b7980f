#!/usr/bin/env bash
# Packages the VS Code extension in editors/vscode as a .vsix:
#   scripts/package-vscode.sh [OUT.vsix]     (default build/vorel2-dvl-VERSION.vsix)
# The extension is copied into a scratch folder with the project's LICENSE,
# its npm packages are installed there from its lockfile (the language
# client, and vsce, which does the packaging), and vsce packs it. Install the
# result with: code --install-extension OUT.vsix
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
version=$(node -p "require('$root/editors/vscode/package.json').version")
out=${1:-$root/build/vorel2-dvl-$version.vsix}
command -v npm > /dev/null || { echo "package-vscode: npm is missing (scripts/install-test-deps.sh installs it)" >&2; exit 1; }

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
tar -C "$root/editors/vscode" --exclude=node_modules --exclude='*.vsix' -cf - . | tar -C "$stage" -xf -
cp "$root/LICENSE" "$stage/LICENSE"
(cd "$stage" && npm ci --no-audit --no-fund > /dev/null)
mkdir -p "$(dirname "$out")"
(cd "$stage" && npx --no-install vsce package --allow-missing-repository --out "$stage/extension.vsix" > /dev/null)
mv "$stage/extension.vsix" "$out"
echo "package-vscode: $out"
