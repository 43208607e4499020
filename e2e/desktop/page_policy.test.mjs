// The shell serves the content-security policy that its embedded page's own build wrote, in its
// real window: a page built for a backend on another port than the default build's gets that
// backend's fonts and styles, and a fetch to a host the build does not name is refused before it
// leaves the page.
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { createServer } from "node:http";
import path from "node:path";
import { after, before, test } from "node:test";

import { startBackend } from "../../backend/tests/support/backend.mjs";
import { parseHeaderRules } from "../web/support/staticHost.mjs";
import { startBackendGateway } from "./backendGateway.mjs";
import { freePort, pageOrigin, shellHome, startShell, stopShell } from "./harness.mjs";
import { backendPort } from "./policy-page/ports.mjs";

const pageBuild = process.env.REELMARK_POLICY_PAGE;
if (!pageBuild) throw new Error("REELMARK_POLICY_PAGE must name the policy page's build folder");

let backend;
let gateway;
let unlisted;
let unlistedRequests = 0;
const shell = {};

before(async () => {
  backend = await startBackend();
  gateway = await startBackendGateway(backend, { port: backendPort });
  const port = await freePort();
  unlisted = createServer((request, response) => {
    unlistedRequests += 1;
    response.setHeader("access-control-allow-origin", "*");
    response.end("reached");
  });
  unlisted.origin = `http://127.0.0.1:${port}`;
  await new Promise((resolve) => unlisted.listen(port, "127.0.0.1", resolve));
  shell.home = await shellHome();
  Object.assign(shell, await startShell(shell.home));
});

after(async () => {
  await stopShell(shell);
  await new Promise((resolve) => unlisted?.close(resolve) ?? resolve());
  await gateway?.close();
  await backend?.stop();
});

// The policy of the build's "_headers" rule for every path.
async function builtPolicy() {
  const rules = parseHeaderRules(await readFile(path.join(pageBuild, "_headers"), "utf8"));
  const everyPath = rules.find((rule) => rule.pattern === "/*");
  return everyPath?.headers.find(([name]) => name.toLowerCase() === "content-security-policy")?.[1];
}

test("the page server sends the policy of the embedded page's build", async () => {
  const policy = await builtPolicy();
  assert.match(policy ?? "", new RegExp(`font-src [^;]*http://127\\.0\\.0\\.1:${backendPort}`));
  for (const asset of ["/", "/_headers", "/project/1"]) {
    const response = await fetch(`${pageOrigin}${asset}`);
    assert.equal(response.status, 200, asset);
    assert.equal(response.headers.get("content-security-policy"), policy, asset);
  }
  assert.equal(await shell.session.executeScript("return document.documentElement.dataset.inlineScript"), "ran");
});

test("a fetch to a host the build does not name is refused by the served policy, one to its backend answered", async () => {
  const served = (await fetch(`${pageOrigin}/`)).headers.get("content-security-policy");
  const outcome = await shell.session.executeAsyncScript(
    `const [unlisted, backend, served, done] = arguments;
     // The page's own meta policy reports a refusal too; only the served one's reports count here.
     const violations = [];
     document.addEventListener("securitypolicyviolation", (event) => {
       if (event.originalPolicy === served) violations.push(event.violatedDirective + " " + event.blockedURI);
     });
     const attempt = (url) => fetch(url).then((response) => response.status, (error) => error.name);
     Promise.all([attempt(unlisted + "/probe"), attempt(backend + "/fonts/v1/css2?family=Inter:wght@400")]).then(
       ([toUnlisted, toBackend]) => setTimeout(() => done({ toUnlisted, toBackend, violations }), 0));`,
    [unlisted.origin, gateway.url, served],
  );
  assert.deepEqual(outcome, { toUnlisted: "TypeError", toBackend: 200, violations: [`connect-src ${unlisted.origin}/probe`] });
  assert.equal(unlistedRequests, 0, "the unlisted host was never asked");
});

test("the backend's stylesheet and its fonts load in the window", async () => {
  const fonts = await shell.session.executeAsyncScript(
    `const [href, done] = arguments;
     const link = document.createElement("link");
     link.rel = "stylesheet";
     link.href = href;
     link.onerror = () => done({ stylesheet: "refused" });
     link.onload = () =>
       document.fonts.load("400 16px Inter", "a").then(
         (faces) => done({ stylesheet: "loaded", faces: faces.map((face) => face.status) }),
         (error) => done({ stylesheet: "loaded", faces: String(error) }),
       );
     document.head.append(link);`,
    [`${gateway.url}/fonts/v1/css2?family=Inter:wght@400&display=swap`],
  );
  assert.deepEqual(fonts, { stylesheet: "loaded", faces: ["loaded"] });
});
