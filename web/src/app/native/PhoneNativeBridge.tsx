// The phone layout's mount of the native host bridge: it hands the bridge what the frame knows of
// the open page, and whether the open project is shared with collaborators.
import { useQuery } from "@tanstack/react-query";

import { isNativeHosted } from "@/lib/host/host";
import { supabase } from "@/lib/backend/supabase";
import type { MobileDocTitle } from "@/components/frame/BarControls";
import { PRESET_PROJECT_ID } from "@/lib/preset/presetProject";
import { NativeShellBridge } from "./NativeShellBridge";

export const projectHasCollaboratorsKey = (projectId: string | null) => ["project-has-collaborators", projectId] as const;

async function hasCollaborators(projectId: string): Promise<boolean> {
  const { count, error } = await supabase
    .from("project_collaborators")
    .select("id", { count: "exact", head: true })
    .eq("project_id", projectId);
  if (error) throw new Error(error.message);
  return (count ?? 0) > 0;
}

function useHasCollaborators(projectId: string | null): boolean {
  const query = useQuery({
    queryKey: projectHasCollaboratorsKey(projectId),
    enabled: projectId !== null && projectId !== PRESET_PROJECT_ID,
    queryFn: () => hasCollaborators(projectId as string),
  });
  return query.data === true;
}

export interface PhoneNativeBridgeProps {
  projectId: string | null;
  projectTitle: string | null;
  pageName: string | null;
  docTitle: MobileDocTitle | null;
  count: string | number | null;
  openPalette?: (mode: "search" | "chat") => void;
}

function ConnectedPhoneBridge({ projectId, projectTitle, pageName, docTitle, count, openPalette }: PhoneNativeBridgeProps) {
  const collaborative = useHasCollaborators(projectId);
  // The host's rename asks the page to start its own renaming, which begins from the title on show.
  const rename = docTitle?.onRename;
  const title = docTitle ? { title: docTitle.title, onRename: rename ? () => rename(docTitle.title) : undefined } : null;
  return (
    <NativeShellBridge
      projectId={projectId}
      hasCollaborators={collaborative}
      pageName={pageName}
      projectTitle={projectTitle}
      docTitle={title}
      count={count}
      openPalette={openPalette}
    />
  );
}

export function PhoneNativeBridge(props: PhoneNativeBridgeProps) {
  return isNativeHosted() ? <ConnectedPhoneBridge {...props} /> : null;
}
