// The project's documents page: the list of documents and folders, or one open document.
import { useCallback, useContext, useEffect } from "react";
import { useNavigate, useParams } from "react-router-dom";
import { toast } from "sonner";

import { AppShellContext } from "@/components/frame/AppShellState";
import { ShotlistToolbarConfigProvider } from "@/components/frame/ShotlistToolbarConfig";
import { useTopbarBreadcrumb } from "@/components/frame/TopbarBreadcrumb";
import { useCanEditProject } from "@/features/collaborators/data/editRights";

import { updateDocument } from "../data/documents";
import { useOpenDocument } from "../data/useOpenDocument";
import { DocumentHost } from "../host/DocumentHost";
import { docTypeHostsSidebar } from "../model/docTypes";
import { DocumentsList } from "./DocumentsList";

export default function Diagrams() {
  const { id: projectId = "", docId } = useParams<{ id: string; docId?: string }>();
  const navigate = useNavigate();
  const canEdit = useCanEditProject(projectId);
  const listPath = `/project/${projectId}/documents`;
  const openDocument = useCallback((id: string) => navigate(`${listPath}/${id}`), [navigate, listPath]);
  const backToList = useCallback(() => navigate(listPath, { replace: true }), [navigate, listPath]);
  const { document, setDocument } = useOpenDocument(docId, backToList);

  const shell = useContext(AppShellContext);
  const hostsSidebar = document ? docTypeHostsSidebar(document.type) : true;
  useEffect(() => {
    if (hostsSidebar) return;
    shell?.setLayoutMode("canvas");
    return () => shell?.setLayoutMode("standard");
  }, [hostsSidebar, shell]);

  const setOverride = useTopbarBreadcrumb()?.setOverride;
  useEffect(() => {
    if (!document || !setOverride) return;
    const rename = (title: string) => {
      const trimmed = title.trim();
      if (!trimmed || trimmed === document.title) return;
      updateDocument(document.id, { title: trimmed }).then(setDocument, () => toast.error("Could not rename document."));
    };
    setOverride([
      { label: "Home", href: "/" },
      { label: "Documents", href: listPath },
      { label: document.title || "Untitled", editable: canEdit, onRename: rename },
    ]);
    return () => setOverride(null);
  }, [document, setOverride, canEdit, listPath, setDocument]);

  return (
    <ShotlistToolbarConfigProvider projectId={projectId} pageKey="documents">
      {docId && document ? (
        <DocumentHost document={document} canEdit={canEdit} onBack={() => navigate(listPath)} />
      ) : (
        <DocumentsList projectId={projectId} canEdit={canEdit} openDocument={openDocument} />
      )}
    </ShotlistToolbarConfigProvider>
  );
}
