// The sites whose pages an embed block can show in a frame. A site is recognised by its host
// name being the site's domain or a subdomain of it, never by a substring of the address.
export interface EmbedProvider {
  label: string;
  recognises(url: URL): boolean;
  embedUrl(url: URL): string;
}

export const EMBED_DOMAINS = {
  youtube: "youtube.com",
  youtubeShort: "youtu.be",
  vimeo: "vimeo.com",
  vimeoPlayer: "player.vimeo.com",
  loom: "loom.com",
  figma: "figma.com",
  frameio: "frame.io",
  google: "www.google.com",
} as const;

/** The origins the providers' frames load from, for the page's content-security policy. */
export const EMBED_FRAME_SOURCES = [
  `https://www.${EMBED_DOMAINS.youtube}`,
  `https://${EMBED_DOMAINS.vimeoPlayer}`,
  `https://www.${EMBED_DOMAINS.loom}`,
  `https://www.${EMBED_DOMAINS.figma}`,
  `https://${EMBED_DOMAINS.frameio}`,
  `https://*.${EMBED_DOMAINS.frameio}`,
  `https://${EMBED_DOMAINS.google}`,
];

export function hostIsWithin(host: string, domain: string): boolean {
  const name = host.toLowerCase().replace(/\.$/, "");
  return name === domain || name.endsWith(`.${domain}`);
}

const lastSegment = (url: URL) => url.pathname.split("/").filter(Boolean).at(-1) ?? "";

export const EMBED_PROVIDERS: readonly EmbedProvider[] = [
  {
    label: "YouTube",
    recognises: (url) => hostIsWithin(url.hostname, EMBED_DOMAINS.youtube) || hostIsWithin(url.hostname, EMBED_DOMAINS.youtubeShort),
    embedUrl: (url) => {
      const id = hostIsWithin(url.hostname, EMBED_DOMAINS.youtubeShort)
        ? url.pathname.replace(/^\//, "")
        : (url.searchParams.get("v") ?? lastSegment(url));
      return `https://www.${EMBED_DOMAINS.youtube}/embed/${encodeURIComponent(id)}`;
    },
  },
  {
    label: "Vimeo",
    recognises: (url) => hostIsWithin(url.hostname, EMBED_DOMAINS.vimeo),
    embedUrl: (url) => `https://${EMBED_DOMAINS.vimeoPlayer}/video/${encodeURIComponent(lastSegment(url))}`,
  },
  {
    label: "Loom",
    recognises: (url) => hostIsWithin(url.hostname, EMBED_DOMAINS.loom),
    embedUrl: (url) => `https://www.${EMBED_DOMAINS.loom}${url.pathname.startsWith("/embed/") ? url.pathname : `/embed${url.pathname}`}`,
  },
  {
    label: "Figma",
    recognises: (url) => hostIsWithin(url.hostname, EMBED_DOMAINS.figma),
    embedUrl: (url) => `https://www.${EMBED_DOMAINS.figma}/embed?embed_host=reelmark&url=${encodeURIComponent(url.toString())}`,
  },
  {
    label: "Frame.io",
    recognises: (url) => hostIsWithin(url.hostname, EMBED_DOMAINS.frameio),
    embedUrl: (url) => url.toString(),
  },
  {
    label: "Google Maps",
    recognises: (url) => url.hostname.toLowerCase() === EMBED_DOMAINS.google && url.pathname.startsWith("/maps"),
    embedUrl: (url) => url.toString().replace("/maps/", "/maps/embed?pb="),
  },
];

/** The provider of an http(s) address, or null. */
export function embedProviderFor(url: URL | null): EmbedProvider | null {
  if (!url || (url.protocol !== "https:" && url.protocol !== "http:")) return null;
  return EMBED_PROVIDERS.find((provider) => provider.recognises(url)) ?? null;
}

/** What the user typed as an address: as it is, else after "https://"; null when neither parses. */
export function parseEmbedUrl(text: string): URL | null {
  const trimmed = text.trim();
  if (!trimmed) return null;
  for (const candidate of [trimmed, `https://${trimmed}`]) {
    try {
      const url = new URL(candidate);
      if (url.protocol === "https:" || url.protocol === "http:") return url;
    } catch {
      // Try the next form.
    }
  }
  return null;
}

export const FAVICON_SERVICE = "https://www.google.com";

export function faviconUrl(host: string): string {
  return `${FAVICON_SERVICE}/s2/favicons?domain=${encodeURIComponent(host)}&sz=64`;
}
