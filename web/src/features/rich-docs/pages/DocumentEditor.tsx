// The stand-alone page of one document ("/document/:id"): workspace documents open here; a
// project document is forwarded to its project's documents page.
import { useQuery } from "@tanstack/react-query";
import { Navigate, useNavigate, useParams } from "react-router-dom";

import { Button } from "@/components/primitives/Button/Button";
import { useShareScope } from "@/features/collaboration/share/shareActions";
import { useCanEditDocument } from "@/features/collaborators/data/editRights";

import { getDocument } from "../data/documents";
import { DocumentHost } from "../host/DocumentHost";

async function loadDocument(id: string | undefined) {
  if (!id) throw new Error("Missing document id");
  const found = await getDocument(id);
  if (!found) throw new Error("Document not found");
  return found;
}

export default function DocumentEditor() {
  // The top bar offers its Share button while this page shows; the document's editor fills it.
  useShareScope();
  return (
    <div data-testid="document-page" className="flex min-h-0 flex-1 flex-col">
      <DocumentPage />
    </div>
  );
}

function DocumentPage() {
  const { id } = useParams<{ id: string }>();
  const navigate = useNavigate();
  const query = useQuery({
    queryKey: ["document", id],
    queryFn: () => loadDocument(id),
    staleTime: Infinity,
    refetchOnWindowFocus: false,
    refetchOnReconnect: false,
  });
  const canEdit = useCanEditDocument(query.data ?? null);
  if (query.isLoading) return <p className="p-8 text-[var(--text-sec)]">Loading…</p>;
  if (query.error || !query.data) {
    return (
      <div className="flex flex-col items-center gap-3 p-8">
        <p>{query.error instanceof Error ? query.error.message : "Document not found"}</p>
        <Button onClick={() => navigate("/")}>Back to Home</Button>
      </div>
    );
  }
  const document = query.data;
  if (document.project_id) return <Navigate to={`/project/${document.project_id}/documents/${document.id}`} replace />;
  return <DocumentHost document={document} canEdit={canEdit} onBack={() => navigate("/")} />;
}
