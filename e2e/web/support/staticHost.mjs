// Serves a built page the way the static host does: files by path, every other path rewritten to
// the shell page with status 200, and the headers of the build's own "_headers" rule file.
import { readFile, stat } from 'node:fs/promises';
import { createServer } from 'node:http';
import { extname, join, normalize } from 'node:path';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.ico': 'image/x-icon',
  '.txt': 'text/plain; charset=utf-8',
  '.webmanifest': 'application/manifest+json',
  '.woff2': 'font/woff2',
};

// "_headers": a path pattern line, then indented "Name: value" lines.
export function parseHeaderRules(text) {
  const rules = [];
  for (const line of text.split('\n')) {
    if (!line.trim()) continue;
    if (!/^\s/.test(line)) {
      rules.push({ pattern: line.trim(), headers: [] });
    } else if (rules.length) {
      const at = line.indexOf(':');
      rules.at(-1).headers.push([line.slice(0, at).trim(), line.slice(at + 1).trim()]);
    }
  }
  return rules;
}

function matches(pattern, path) {
  return pattern.endsWith('/*') ? path.startsWith(pattern.slice(0, -1)) : pattern === path;
}

async function isFile(path) {
  try {
    return (await stat(path)).isFile();
  } catch {
    return false;
  }
}

// A stray "%" must answer 400, not throw inside the handler and take the host down.
function decodedPath(url) {
  try {
    return decodeURIComponent(new URL(url, 'http://host').pathname);
  } catch {
    return null;
  }
}

// Resolves with { url, close() } once it listens on a free loopback port. `files` answers some
// of the build's files with other contents (by the file's path under root, "/index.html" also
// for every page route) and `headers` overrides the rule file's values, as a host serving the
// build for another deployment does.
export async function serveStatic(root, { files = {}, headers: overrides = {} } = {}) {
  const rules = parseHeaderRules(await readFile(join(root, '_headers'), 'utf8').catch(() => ''));
  const server = createServer(async (request, response) => {
    const path = decodedPath(request.url);
    if (path === null) {
      response.writeHead(400, { 'content-type': 'text/plain; charset=utf-8' }).end('malformed escape in the path');
      return;
    }
    const candidate = normalize(join(root, path));
    const file = candidate.startsWith(root) && (await isFile(candidate)) ? candidate : join(root, 'index.html');
    const headers = { 'content-type': TYPES[extname(file)] ?? 'application/octet-stream' };
    for (const rule of rules) {
      if (!matches(rule.pattern, path)) continue;
      for (const [name, value] of rule.headers) headers[name.toLowerCase()] = overrides[name.toLowerCase()] ?? value;
    }
    const replaced = files[`/${file.slice(root.length).replace(/^\/+/, '')}`];
    const body = replaced ?? (await readFile(file));
    response.writeHead(200, headers);
    response.end(request.method === 'HEAD' ? undefined : body);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}`,
    close: () =>
      new Promise((resolve) => {
        server.closeAllConnections();
        server.close(resolve);
      }),
  };
}
