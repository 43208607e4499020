// The notice for a document whose editor this page does not carry yet.
import { docTypeLabel } from "../model/docTypes";
import type { DocumentRendererProps } from "./documentRenderers";

export default function PendingEditor({ document }: DocumentRendererProps) {
  return (
    <div className="flex flex-1 flex-col items-center justify-center gap-2 p-8 text-center text-[var(--text-sec)]">
      <p className="font-medium text-[var(--text-pri)]">{document.title || "Untitled"}</p>
      <p>{`${docTypeLabel(document.type)} documents cannot be opened in this version yet.`}</p>
    </div>
  );
}
