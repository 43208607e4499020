// The details strip under a media card's picture (title and description), and the card heights it
// implies. Pinned details show whatever the card holds; other details open only by hand.

export const MEDIA_DETAILS_HEIGHT = 84;

export interface MediaCardFacts {
  props: { kind: string; title: string; description: string; url: string; h: number; w: number };
  meta: Record<string, unknown>;
}

export function mediaDetailsPinned(card: MediaCardFacts): boolean {
  const { kind, title, description } = card.props;
  if (kind === "audio") return description !== "";
  return title !== "" || description !== "" || (kind === "embed" && card.meta.hideLink !== true);
}

export function mediaDetailsVisible(card: MediaCardFacts): boolean {
  return mediaDetailsPinned(card) || card.meta.detailsOpen === true;
}

/** The height after a change, grown or shrunk by the strip when its visibility flips. */
export function heightAfterDetailsChange(before: MediaCardFacts, after: MediaCardFacts): number {
  const [was, is] = [mediaDetailsVisible(before), mediaDetailsVisible(after)];
  if (was === is) return after.props.h;
  return is ? after.props.h + MEDIA_DETAILS_HEIGHT : Math.max(1, after.props.h - MEDIA_DETAILS_HEIGHT);
}

/** The card height that shows media of the given aspect at full width, strip included. */
export function fittedMediaHeight(w: number, aspect: number, detailsVisible: boolean): number {
  return Math.max(1, Math.round(w / aspect)) + (detailsVisible ? MEDIA_DETAILS_HEIGHT : 0);
}

/** The host a link's title placeholder shows, without a leading "www.". */
export function linkHost(link: string): string {
  try {
    return new URL(link).hostname.replace(/^www\./, "");
  } catch {
    return "";
  }
}

/** The link an embed was made from, else the card's own address. */
export function mediaSourceUrl(card: MediaCardFacts): string {
  const source = card.meta.sourceUrl;
  return typeof source === "string" && source ? source : card.props.url;
}

/** Whether the media covers the card (cropping) rather than being letterboxed in it. */
export function mediaFillsCard(card: MediaCardFacts): boolean {
  return card.meta.fillCard === true;
}
