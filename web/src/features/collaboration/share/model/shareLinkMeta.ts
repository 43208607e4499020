// The meta line under a share link's title.
import { shareLinkDate } from "./shareDates";

/** "<lead> · Updated <date>", or the lead alone when there is no usable date. */
export function withUpdatedDate(lead: string, timestamp: string | null | undefined): string {
  const date = shareLinkDate(timestamp);
  return date ? `${lead} · Updated ${date}` : lead;
}

/** The notice of a new link: the hook that made it and the panel that copied its address share
 * one notice, so the later text replaces the earlier instead of stacking under it. */
export const SHARE_CREATED_NOTICE_ID = "share-link-created";
