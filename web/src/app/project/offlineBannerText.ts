// The offline banner's words: the notice, then how old the data shown is, when that is known.
import { formatDistance } from "date-fns";

export const OFFLINE_BANNER_TEXT = "Offline mode, showing last synced data";

// `now` may lag behind a cachedAt that has just arrived; such data reads as fresh, not as future.
export function offlineBannerText(cachedAt: number | Date | null | undefined, now: number | Date): string {
  if (!cachedAt) return OFFLINE_BANNER_TEXT;
  const age = formatDistance(Math.min(+cachedAt, +now), now, { addSuffix: true });
  return `${OFFLINE_BANNER_TEXT} (${age})`;
}
