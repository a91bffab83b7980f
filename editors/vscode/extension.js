// Starts vorel2-lsp for .dvl files and talks to it over stdio.
'use strict';
const vscode = require('vscode');
const { LanguageClient } = require('vscode-languageclient/node');
const { findServer } = require('./server_path');

let client;

async function activate(context) {
  const setting = vscode.workspace.getConfiguration('vorel2').get('lsp.path', '');
  const server = findServer(setting, process.env.PATH);
  if (!server) {
    vscode.window.showWarningMessage(
      'vorel2-lsp was not found: set vorel2.lsp.path, or put it beside vorel2-asm or on the PATH.');
    return;
  }
  client = new LanguageClient(
    'vorel2',
    'VOREL2 language server',
    { command: server.command, args: [] },
    { documentSelector: [{ language: 'dvl' }] });
  context.subscriptions.push({ dispose: () => client && client.stop() });
  await client.start();
}

function deactivate() {
  return client ? client.stop() : undefined;
}

module.exports = { activate, deactivate };
