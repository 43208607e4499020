// A call sheet's public links and e-mail recipients as the page reads them, and the rules the share
// panel draws from them: what a link row says, which link an e-mail carries, what the buttons read.
import { getPublicAppOrigin } from "@/lib/host/host";
import { countText } from "./callsheetList";

export interface CallsheetShareLink {
  id: string;
  callsheet_id: string;
  project_id: string;
  label: string | null;
  token: string;
  is_active: boolean;
  revoked_at: string | null;
  pinned_version_id: string | null;
  created_at: string;
  expires_at: string | null;
}

export interface CallsheetEmailRecipient {
  id: string;
  share_link_id: string;
  recipient_email: string;
  sent_at: string;
  first_opened_at: string | null;
  confirmed_at: string | null;
}

export const callsheetShareUrl = (token: string) => `${getPublicAppOrigin()}/share/callsheet/${token}`;

export const linkTitle = (link: Pick<CallsheetShareLink, "label">) => link.label || "Untitled link";

export const isPinned = (link: Pick<CallsheetShareLink, "is_active" | "pinned_version_id">) => link.is_active && !!link.pinned_version_id;

export function linkMeta(
  link: Pick<CallsheetShareLink, "is_active" | "pinned_version_id">,
  latestVersionNumber: number | null | undefined,
): string {
  if (!link.is_active) return "Revoked";
  if (!link.pinned_version_id) return "Awaiting first publish";
  return `Live v${latestVersionNumber ?? "?"}`;
}

export const awaitsFirstPublish = (links: readonly CallsheetShareLink[]) => links.some((link) => link.is_active && !link.pinned_version_id);

/** The link an e-mail carries: the chosen one while it is active and pinned, else the first such link. */
export function emailLinkId(links: readonly CallsheetShareLink[], chosenId: string | null): string | null {
  const pinned = links.filter(isPinned);
  return pinned.find((link) => link.id === chosenId)?.id ?? pinned[0]?.id ?? null;
}

/** Sending publishes first while nothing is published or no active link shows a version. */
export const publishNeeded = (hasPublishedVersion: boolean, links: readonly CallsheetShareLink[]) =>
  !hasPublishedVersion || !links.some(isPinned);

export const publishButtonLabel = (hasPublishedVersion: boolean) => (hasPublishedVersion ? "Publish update" : "Publish");

export function sendButtonLabel({ busy, needsPublish, chipCount }: { busy: boolean; needsPublish: boolean; chipCount: number }): string {
  if (busy) return "Sending…";
  if (needsPublish) return "Publish & send";
  if (chipCount === 0) return "Send callsheet";
  return `Send to ${countText(chipCount, "recipient")}`;
}
