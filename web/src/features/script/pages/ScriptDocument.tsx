// A script document of the documents hub, shown on the script page: in its project, or at
// workspace level with the workspace's edit rights.
import type { DocumentRendererProps } from "@/features/rich-docs/host/documentRenderers";
import { ScriptWorkspace } from "./ScriptWorkspace";

export default function ScriptDocument({ document }: DocumentRendererProps) {
  if (!document.script_id) return <p className="p-6 text-sm text-muted-foreground">This script document has no script.</p>;
  return (
    <ScriptWorkspace
      projectId={document.project_id ?? ""}
      scriptId={document.script_id}
      workspaceId={document.workspace_id ?? null}
      documentId={document.id}
    />
  );
}
