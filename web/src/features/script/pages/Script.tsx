// The project's screenplay page on /project/:id/script: links to its scenes, versions, notes and
// shares land on their element, and the page's toolbar configuration is the script's own.
import { useParams } from "react-router-dom";

import { ShotlistToolbarConfigProvider } from "@/components/frame/ShotlistToolbarConfig";
import { useFocusEntity } from "@/components/frame/useFocusEntity";
import { ScriptWorkspace } from "./ScriptWorkspace";

const FOCUS_TYPES = ["script", "script_scene", "script_snapshot", "script_note", "script_share"] as const;

export default function Script() {
  const { id: projectId } = useParams<{ id: string }>();
  useFocusEntity(FOCUS_TYPES);
  if (!projectId) return <p className="p-6 text-sm text-muted-foreground">No project selected</p>;
  return (
    <ShotlistToolbarConfigProvider projectId={projectId} pageKey="script">
      <ScriptWorkspace projectId={projectId} />
    </ShotlistToolbarConfigProvider>
  );
}
