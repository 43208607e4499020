import { readFileSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { describe, expect, it } from "vitest";
import { connectSources, contentSecurityPolicy } from "../csp.ts";
import { inlineScriptHashes, shellPage } from "../shellPage.ts";

const here = (path: string) => fileURLToPath(new URL(path, import.meta.url));

describe("content-security policy", () => {
  it("connects only to the configured services, with their socket forms", () => {
    expect(
      connectSources({
        backendUrl: "https://abc.backend.example/",
        analyticsHost: "https://eu.analytics.example/ingest",
        errorReportingDsn: "https://key@o1.reports.example/42",
        syncUrl: "wss://sync.example/rooms",
      }),
    ).toEqual([
      "'self'",
      "https://abc.backend.example",
      "wss://abc.backend.example",
      "https://eu.analytics.example",
      "https://o1.reports.example",
      "https://sync.example",
      "wss://sync.example",
    ]);
  });

  it("drops settings that are not addresses", () => {
    expect(connectSources({ backendUrl: "http://127.0.0.1:54321", analyticsHost: "", syncUrl: "not a url" })).toEqual([
      "'self'",
      "http://127.0.0.1:54321",
      "ws://127.0.0.1:54321",
    ]);
  });

  it("reaches the configured geocoder and weather services and frames the configured map pages", () => {
    const settings = {
      backendUrl: "http://127.0.0.1:54321",
      placeServiceUrls: ["https://geo.example/search", undefined, "https://climate.example"],
      mapEmbedUrl: "https://maps.example/embed",
    };
    expect(connectSources(settings)).toEqual([
      "'self'",
      "http://127.0.0.1:54321",
      "ws://127.0.0.1:54321",
      "https://geo.example",
      "https://climate.example",
    ]);
    expect(contentSecurityPolicy(settings, [], false)).toMatch(/frame-src [^;]*https:\/\/maps\.example/);
    expect(contentSecurityPolicy({ backendUrl: "" }, [], false)).not.toContain("maps.example");
  });

  it("allows scripts only from the page and the given hashes, never eval", () => {
    const policy = contentSecurityPolicy({ backendUrl: "http://127.0.0.1:54321" }, ["'sha256-abc='"], true);
    expect(policy).toContain("script-src 'self' 'sha256-abc=';");
    expect(policy).not.toContain("unsafe-eval");
    expect(policy).toContain("frame-ancestors 'none'");
    expect(contentSecurityPolicy({ backendUrl: "" }, [], false)).not.toContain("frame-ancestors");
  });

  it("loads images and media from the backend and the canvas sync service", () => {
    const policy = contentSecurityPolicy({ backendUrl: "http://127.0.0.1:54321", syncUrl: "http://127.0.0.1:54330" }, [], false);
    expect(policy).toContain("img-src 'self' data: blob: http://127.0.0.1:54321 http://127.0.0.1:54330 https:;");
    expect(policy).toContain("media-src 'self' data: blob: http://127.0.0.1:54321 http://127.0.0.1:54330 https:;");
  });

  it("admits the brand fonts' stylesheets and files from their service, by default the backend", () => {
    const byBackend = contentSecurityPolicy({ backendUrl: "http://127.0.0.1:54321" }, [], false);
    expect(byBackend).toContain("style-src 'self' 'unsafe-inline' http://127.0.0.1:54321;");
    expect(byBackend).toContain("font-src 'self' data: http://127.0.0.1:54321;");
    const elsewhere = contentSecurityPolicy(
      { backendUrl: "http://127.0.0.1:54321", brandFontUrl: "https://fonts.example/css2" },
      [],
      false,
    );
    expect(elsewhere).toContain("font-src 'self' data: https://fonts.example;");
  });

  // The desktop shell sends the policy of the build's headers file, which must name the boot
  // script by its hash: without it the desktop page would lose its first-paint theme.
  it("names the shell page's boot script in the headers file the shell embeds", () => {
    const page = readFileSync(here("../../index.html"), "utf8");
    const hashes = inlineScriptHashes(page);
    expect(hashes).toHaveLength(1);
    const plugin = shellPage({ backendUrl: "http://127.0.0.1:54321", publicAppOrigin: "https://app.example" });
    const built = (plugin.transformIndexHtml as { handler: (html: string) => string }).handler(page);
    const emitted: { fileName: string; source: string }[] = [];
    const generateBundle = plugin.generateBundle as unknown as {
      handler: (this: { emitFile: (file: { fileName: string; source: string }) => void }, options: object, bundle: object) => void;
    };
    generateBundle.handler.call({ emitFile: (file) => emitted.push(file) }, {}, { "index.html": { type: "asset", source: built } });
    const headers = emitted.find((file) => file.fileName === "_headers")?.source ?? "";
    const shellPolicy = headers.match(/^ {2}Content-Security-Policy: (.*)$/m)?.[1];
    expect(shellPolicy).toContain(`script-src 'self' ${hashes[0]};`);
    expect(shellPolicy).not.toContain("unsafe-eval");
  });
});
