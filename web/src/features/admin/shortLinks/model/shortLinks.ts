// Short links as the console shows and edits them: slugs, the short address, form checks and the
// page's figures.
import { parseExternalUrl } from "@/lib/desktop/externalLinks";
import { SHORT_LINK_HOST } from "@/lib/deployment/buildSettings";

export interface ShortLinkRow {
  id: string;
  slug: string;
  target_url: string;
  label: string;
  is_active: boolean;
  click_count: number;
  created_by: string | null;
  created_at: string;
  updated_at: string;
}

export interface ShortLinkFields {
  slug: string;
  target_url: string;
  label: string;
}

const SLUG_ALPHABET = "abcdefghijklmnopqrstuvwxyz0123456789";

/** A slug of `length` characters drawn uniformly from lower-case letters and digits. */
export function randomSlug(length = 6): string {
  // 252 is the largest multiple of 36 below 256: bytes from 252 up are drawn again, so every
  // character is equally likely.
  const out: string[] = [];
  while (out.length < length) {
    for (const byte of crypto.getRandomValues(new Uint8Array(length))) {
      if (byte < 252 && out.length < length) out.push(SLUG_ALPHABET[byte % SLUG_ALPHABET.length] as string);
    }
  }
  return out.join("");
}

/** The slug with every character outside letters, digits, "_" and "-" dropped. */
export const cleanSlug = (text: string) => text.replace(/[^a-zA-Z0-9_-]/g, "");

export const shortUrl = (slug: string) => `https://${SHORT_LINK_HOST}/${slug}`;
export const shortUrlLabel = (slug: string) => `${SHORT_LINK_HOST}/${slug}`;

/** True for an absolute http or https address: the only destinations a link may have. */
export const isWebAddress = (text: string) => parseExternalUrl(text.trim()) !== null;

export function isValidShortLink(fields: ShortLinkFields): boolean {
  const slug = fields.slug.trim();
  return slug.length >= 2 && /^[a-zA-Z0-9_-]+$/.test(slug) && isWebAddress(fields.target_url);
}

/** The destination without its scheme, as the table shows it. */
export const destinationLabel = (url: string) => url.replace(/^https?:\/\//i, "");

export function shortLinkFigures(rows: readonly ShortLinkRow[]) {
  return {
    total: rows.length,
    active: rows.filter((row) => row.is_active).length,
    clicks: rows.reduce((sum, row) => sum + row.click_count, 0),
  };
}

/** The toast of a failed create: a taken slug is named as such. */
export function createFailureText(message: string): string {
  return /duplicate key|unique/i.test(message) ? "That slug is already taken. Pick a different one" : `Failed to create link: ${message}`;
}
