// What the script editor adds to the top bar's sharing: the copy-link action and, for editors of
// a saved script, its own links panel.
import type { ShareActions } from "@/features/collaboration/share/shareActions";
import { ScriptSharePanel } from "./ScriptSharePanel";

export function scriptShareActions({
  scriptId,
  projectId,
  canEdit,
  getShareLinkUrl,
}: {
  scriptId: string | null;
  projectId: string | null;
  canEdit: boolean;
  getShareLinkUrl: () => Promise<string>;
}): Pick<ShareActions, "getShareLinkUrl" | "renderCustomSharePanel"> {
  if (!canEdit || !scriptId) return { getShareLinkUrl };
  return { getShareLinkUrl, renderCustomSharePanel: () => <ScriptSharePanel scriptId={scriptId} projectId={projectId} /> };
}
