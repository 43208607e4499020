// Build step of the shell page: the build-release tag, the public address in the link previews,
// the content-security policy as a meta element and the static host's headers file.
import { execFileSync } from "node:child_process";
import type { Plugin } from "vite";
import { contentSecurityPolicy, scriptHash, type PolicySettings } from "./csp.ts";
import { headersFile } from "./staticHost.ts";

const INLINE_SCRIPT = /<script>([\s\S]*?)<\/script>/g;

export function inlineScriptHashes(html: string): string[] {
  return [...html.matchAll(INLINE_SCRIPT)].map((match) => scriptHash(match[1] ?? ""));
}

function sourceRevision(explicit: string | undefined): string | null {
  const candidate = explicit?.trim() || gitHead();
  return candidate && /^[0-9a-f]{40}$/.test(candidate) ? candidate : null;
}

function gitHead(): string | null {
  try {
    return execFileSync("git", ["rev-parse", "HEAD"], { encoding: "utf8", stdio: ["ignore", "pipe", "ignore"] }).trim();
  } catch {
    return null;
  }
}

export type ShellPageSettings = PolicySettings & { publicAppOrigin: string; buildRelease?: string };

export function shellPage(settings: ShellPageSettings): Plugin {
  return {
    name: "reelmark-shell-page",
    transformIndexHtml: {
      order: "post",
      handler(html) {
        const hashes = inlineScriptHashes(html);
        const release = sourceRevision(settings.buildRelease);
        const releaseTag = release ? `<meta name="reelmark-build-release" content="${release}" />\n    ` : "";
        const metaPolicy = contentSecurityPolicy(settings, hashes, false);
        return html
          .replace("<head>\n    ", `<head>\n    ${releaseTag}`)
          .replace("<!-- content-security-policy -->", `<meta http-equiv="Content-Security-Policy" content="${metaPolicy}" />`)
          .replaceAll("%PUBLIC_APP_ORIGIN%", settings.publicAppOrigin.replace(/\/+$/, ""));
      },
    },
    generateBundle: {
      order: "post",
      handler(_options, bundle) {
        const page = bundle["index.html"];
        const html = page && page.type === "asset" ? String(page.source) : "";
        const policy = contentSecurityPolicy(settings, inlineScriptHashes(html), true);
        this.emitFile({ type: "asset", fileName: "_headers", source: headersFile(policy) });
      },
    },
  };
}
