// What the people page adds to the top bar's sharing: the quick link and, for editors, the
// contact sheet's links panel.
import type { ShareActions } from "@/features/collaboration/share/shareActions";

import { PeopleSharePanel } from "./PeopleSharePanel";

export function peopleShareActions({
  projectId,
  canEdit,
  getShareLinkUrl,
}: {
  projectId: string;
  canEdit: boolean;
  getShareLinkUrl: () => Promise<string>;
}): Pick<ShareActions, "getShareLinkUrl" | "renderCustomSharePanel"> {
  if (!canEdit) return { getShareLinkUrl };
  return { getShareLinkUrl, renderCustomSharePanel: () => <PeopleSharePanel projectId={projectId} /> };
}
