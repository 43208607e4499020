// The page's content-security policy, composed from the build settings: scripts only from the
// page's own origin and the boot script's hash, connections only to the configured services.
import { createHash } from "node:crypto";

import { EMBED_FRAME_SOURCES } from "../src/features/rich-docs/editor/model/embedProviders";

export type PolicySettings = {
  backendUrl: string;
  analyticsHost?: string;
  analyticsUiHost?: string;
  errorReportingDsn?: string;
  syncUrl?: string;
  // The brand fonts' stylesheet endpoint; without one the backend serves them.
  brandFontUrl?: string;
  // The public geocoder and the weather services the schedule asks, and the map pages it frames.
  placeServiceUrls?: (string | undefined)[];
  mapEmbedUrl?: string;
};

export function scriptHash(content: string): string {
  return `'sha256-${createHash("sha256").update(content, "utf8").digest("base64")}'`;
}

function origin(address: string | undefined): string | null {
  if (!address) return null;
  try {
    const url = new URL(address);
    return url.protocol === "http:" || url.protocol === "https:" || url.protocol === "ws:" || url.protocol === "wss:" ? url.origin : null;
  } catch {
    return null;
  }
}

// An http(s) origin together with its WebSocket form, for services that also stream.
function withSocket(httpOrigin: string | null): string[] {
  if (!httpOrigin) return [];
  const socket = httpOrigin.replace(/^http/, "ws");
  return socket === httpOrigin ? [httpOrigin] : [httpOrigin, socket];
}

export function connectSources(settings: PolicySettings): string[] {
  const sources = [
    "'self'",
    ...withSocket(origin(settings.backendUrl)),
    origin(settings.analyticsHost),
    origin(settings.analyticsUiHost),
    origin(settings.errorReportingDsn),
    ...withSocket(origin(settings.syncUrl?.replace(/^ws/, "http"))),
    ...(settings.placeServiceUrls ?? []).map(origin),
  ];
  return [...new Set(sources.filter((source): source is string => source !== null))];
}

// `forHeader` adds the directives a policy in a meta element cannot carry.
export function contentSecurityPolicy(settings: PolicySettings, hashes: string[], forHeader: boolean): string {
  const backend = origin(settings.backendUrl);
  // Canvas files are served by the sync service, which may run on a plain-http loopback address.
  const sync = origin(settings.syncUrl?.replace(/^ws/, "http"));
  const media = ["'self'", "data:", "blob:", ...new Set([backend, sync].filter((source): source is string => source !== null)), "https:"];
  // Brand fonts: the service's stylesheet and the font files it names, from its own origin.
  const brandFonts = origin(settings.brandFontUrl) ?? backend;
  const fontHost = brandFonts ? [brandFonts] : [];
  const directives: [string, string[]][] = [
    ["default-src", ["'self'"]],
    ["script-src", ["'self'", ...hashes]],
    // Components inject their keyframes as style elements.
    ["style-src", ["'self'", "'unsafe-inline'", ...fontHost]],
    ["img-src", media],
    ["media-src", media],
    ["font-src", ["'self'", "data:", ...fontHost]],
    ["connect-src", connectSources(settings)],
    ["worker-src", ["'self'", "blob:"]],
    // Rich documents frame the pages of the embed providers they recognise, and only those.
    [
      "frame-src",
      ["'self'", "blob:", ...EMBED_FRAME_SOURCES, ...[origin(settings.mapEmbedUrl)].filter((source): source is string => source !== null)],
    ],
    ["object-src", ["'none'"]],
    ["base-uri", ["'self'"]],
    ["form-action", ["'self'"]],
  ];
  if (forHeader) directives.push(["frame-ancestors", ["'none'"]]);
  return directives.map(([name, sources]) => `${name} ${sources.join(" ")}`).join("; ");
}
