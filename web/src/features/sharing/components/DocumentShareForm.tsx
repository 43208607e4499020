// The form that shares one of the project's documents by a guest link; on success the link is
// copied and the form closes.
import { useState } from "react";

import { Button } from "@/components/primitives/Button";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "@/components/primitives/Select";
import type { SharePermission } from "@/features/collaboration/share/model/shareLink";
import { documentShareUrl } from "@/features/collaboration/share/model/shareUrls";
import { copyText } from "@/lib/util/clipboard";
import { toast } from "@/lib/toast/toastStore";
import { useShareableDocuments } from "../data/useProjectDocuments";
import type { useProjectDocumentShares } from "../data/useProjectDocumentShares";
import { UNTITLED_DOCUMENT } from "../model/documentShares";
import { DashboardSpinner } from "./DashboardSection";

const formBox = { border: "1px solid var(--border)", borderRadius: 10, padding: 14, gap: 12 } as const;

export function DocumentShareForm({
  projectId,
  createLink,
  onClose,
}: {
  projectId: string;
  createLink: ReturnType<typeof useProjectDocumentShares>["createLink"];
  onClose: () => void;
}) {
  const { documents, isLoading } = useShareableDocuments(projectId, true);
  const [documentId, setDocumentId] = useState("");
  const [permission, setPermission] = useState<SharePermission>("edit");
  const create = () =>
    createLink.mutate(
      { documentId, permission },
      {
        onSuccess: async (link) => {
          const copied = await copyText(documentShareUrl(link.token));
          toast({ title: copied ? "Link ready and copied" : "Link ready" });
          onClose();
        },
      },
    );
  return (
    <div className="flex flex-col" style={formBox}>
      <div className="flex items-baseline justify-between" style={{ gap: 8 }}>
        <h3 style={{ margin: 0, fontSize: 13, fontWeight: 600 }}>Share a document</h3>
        <span style={{ fontSize: 12, color: "var(--text-ter)" }}>Guests join with the link, no account needed</span>
      </div>
      {isLoading ? (
        <DashboardSpinner label="Loading documents" />
      ) : documents.length === 0 ? (
        <p style={{ margin: 0, fontSize: 13, color: "var(--text-ter)" }}>No documents yet. Create one on the Docs page first.</p>
      ) : (
        <div className="flex flex-wrap" style={{ gap: 10 }}>
          <Select value={documentId} onValueChange={setDocumentId}>
            <SelectTrigger aria-label="Document" style={{ minWidth: 220 }}>
              <SelectValue placeholder="Choose a document" />
            </SelectTrigger>
            <SelectContent>
              {documents.map((document) => (
                <SelectItem key={document.id} value={document.id}>
                  {document.title.trim() || UNTITLED_DOCUMENT}
                </SelectItem>
              ))}
            </SelectContent>
          </Select>
          <Select value={permission} onValueChange={(next) => setPermission(next as SharePermission)}>
            <SelectTrigger aria-label="Permission" style={{ minWidth: 140 }}>
              <SelectValue />
            </SelectTrigger>
            <SelectContent>
              <SelectItem value="edit">Can edit</SelectItem>
              <SelectItem value="view">View only</SelectItem>
            </SelectContent>
          </Select>
        </div>
      )}
      <div className="flex justify-end" style={{ gap: 8 }}>
        <Button variant="ghost" size="sm" onClick={onClose} disabled={createLink.isPending}>
          Cancel
        </Button>
        <Button size="sm" onClick={create} disabled={!documentId || createLink.isPending} loading={createLink.isPending}>
          Create link
        </Button>
      </div>
    </div>
  );
}
