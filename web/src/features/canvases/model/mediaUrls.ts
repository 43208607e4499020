// What a link pasted into a media card is, and the player address an embed gets. An inline frame
// only ever shows an http(s) player of a recognised provider; any other link (including
// javascript:, data: and blob: addresses) never becomes a frame's source.

export type MediaKind = "" | "video" | "audio" | "gif" | "image" | "embed";

const LINK_KINDS: readonly [RegExp, MediaKind][] = [
  [/\.(?:mp4|mov|webm|m4v)$/, "video"],
  [/\.(?:mp3|m4a|wav|aac|ogg|flac)$/, "audio"],
  [/\.gif$/, "gif"],
  [/\.(?:png|jpe?g|webp|avif|svg)$/, "image"],
];

const YOUTUBE_HOSTS = new Set(["youtube.com", "www.youtube.com", "m.youtube.com", "youtube-nocookie.com", "www.youtube-nocookie.com"]);
const VIMEO_HOSTS = new Set(["vimeo.com", "www.vimeo.com", "player.vimeo.com"]);
const YOUTUBE_ID = /^[\w-]{6,}$/;

function parseWebUrl(text: string): URL | null {
  try {
    const url = new URL(text.trim());
    return url.protocol === "https:" || url.protocol === "http:" ? url : null;
  } catch {
    return null;
  }
}

export function mediaKindOfUrl(text: string): MediaKind {
  const path = text.trim().split(/[?#]/, 1)[0]!.toLowerCase();
  return LINK_KINDS.find(([pattern]) => pattern.test(path))?.[1] ?? "embed";
}

/** The provider's player address for a link, or null when the link may not be embedded. */
export function embedPlayerUrl(text: string): string | null {
  const url = parseWebUrl(text);
  if (!url) return null;
  const host = url.hostname.toLowerCase();
  if (YOUTUBE_HOSTS.has(host)) {
    const id = url.pathname === "/watch" ? url.searchParams.get("v") : /^\/(?:embed|shorts)\/([^/]+)/.exec(url.pathname)?.[1];
    return id && YOUTUBE_ID.test(id) ? `https://www.youtube-nocookie.com/embed/${id}` : null;
  }
  if (host === "youtu.be") {
    const id = url.pathname.slice(1).split("/")[0];
    return id && YOUTUBE_ID.test(id) ? `https://www.youtube-nocookie.com/embed/${id}` : null;
  }
  if (VIMEO_HOSTS.has(host)) {
    const id = /^\/(?:video\/)?(\d+)(?:$|\/)/.exec(url.pathname)?.[1];
    return id ? `https://player.vimeo.com/video/${id}` : null;
  }
  return null;
}

/** A direct media link the card may load: http(s) only. */
export function directMediaUrl(text: string): string | null {
  return parseWebUrl(text)?.href ?? null;
}
