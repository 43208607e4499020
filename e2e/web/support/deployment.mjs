// The one page build of the test run (web/dist, made by the build like the shell's embedded
// copy), served for a test's own deployment: "/deployment.js" names the test's backend and any
// further settings, and the policy in the page and in its headers names exactly those services,
// composed by the page's own policy code as a build for them would have.
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';

import { serveStatic } from './staticHost.mjs';
import { importFromWeb, webRoot } from './webPackages.mjs';

export const pageBuild = join(webRoot, 'dist');

const META_POLICY = /<meta http-equiv="Content-Security-Policy" content="[^"]*" \/>/;

// The policy code is TypeScript importing only its own modules and Node's: the page's bundler turns
// each file into one module in about a tenth of a second, where starting Vite's module runner for it
// cost every test file about half a second of processor time or more.
async function importTypeScript(path) {
  const { rolldown } = await importFromWeb('rolldown/dist/index.mjs');
  const bundle = await rolldown({ input: path, platform: 'node', external: [/^node:/], logLevel: 'silent' });
  try {
    const { output } = await bundle.generate({ format: 'esm' });
    return await import(`data:text/javascript,${encodeURIComponent(output[0].code)}`);
  } finally {
    await bundle.close();
  }
}

let policyCode;
async function loadPolicyCode() {
  policyCode ??= (async () => {
    const [csp, shell] = await Promise.all([
      importTypeScript(join(webRoot, 'build/csp.ts')),
      importTypeScript(join(webRoot, 'build/shellPage.ts')),
    ]);
    return { contentSecurityPolicy: csp.contentSecurityPolicy, inlineScriptHashes: shell.inlineScriptHashes };
  })();
  return policyCode;
}

// `settings`: backendUrl, backendAnonKey and optionally backendProjectRef, syncUrl, analyticsKey,
// analyticsHost, analyticsUiHost (the page's deployment keys); `build`: another page build than
// the run's (benchmarks compare two). Resolves with { url, close() }.
export async function serveDeployment(settings, { build = pageBuild } = {}) {
  const { contentSecurityPolicy, inlineScriptHashes } = await loadPolicyCode();
  const page = await readFile(join(build, 'index.html'), 'utf8');
  if (!META_POLICY.test(page)) throw new Error(`${build}/index.html carries no policy to replace`);
  const services = {
    backendUrl: settings.backendUrl,
    syncUrl: settings.syncUrl,
    analyticsHost: settings.analyticsHost,
    analyticsUiHost: settings.analyticsUiHost,
  };
  const hashes = inlineScriptHashes(page);
  const metaPolicy = contentSecurityPolicy(services, hashes, false);
  return serveStatic(build, {
    files: {
      '/deployment.js': `window.__REELMARK_DEPLOYMENT__ = ${JSON.stringify(settings)};\n`,
      '/index.html': page.replace(META_POLICY, `<meta http-equiv="Content-Security-Policy" content="${metaPolicy}" />`),
    },
    headers: { 'content-security-policy': contentSecurityPolicy(services, hashes, true) },
  });
}
