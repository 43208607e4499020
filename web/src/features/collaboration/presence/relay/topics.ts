// Relay topics: one private channel per presence key. A guest's key is the SHA-256 of its share
// token, so the token itself never appears in a channel name.
import { sha256Hex } from "@/lib/util/sha256Hex";

const CHANNEL_PREFIX = "docpresence:";

export function documentPresenceChannelName(presenceKey: string): string {
  return `${CHANNEL_PREFIX}${presenceKey}`;
}

/** The relay topic of a share link's guests; null without a token or without a digest. */
export async function guestPresenceTopic(shareToken: string | null | undefined): Promise<string | null> {
  if (!shareToken) return null;
  const key = await sha256Hex(shareToken);
  return key ? documentPresenceChannelName(key) : null;
}
