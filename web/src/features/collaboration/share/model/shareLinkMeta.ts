// The meta line under a share link's title.
import { shareLinkDate } from "./shareDates";

/** "<lead> · Updated <date>", or the lead alone when there is no usable date. */
export function withUpdatedDate(lead: string, timestamp: string | null | undefined): string {
  const date = shareLinkDate(timestamp);
  return date ? `${lead} · Updated ${date}` : lead;
}
