// What the dashboard shows for its two query parameters: which zones, which projects and
// documents, and whether a full-page empty state replaces the sections.
import type { Project } from "@/features/projects/model/project";

export interface DashboardView {
  starred: boolean;
  archived: boolean;
  archivedDocuments: boolean;
  documentFilterActive: boolean;
  typeFilter: string | null;
  documentsZone: boolean;
  projectsZone: boolean;
  quickWidgets: boolean;
}

export function resolveDashboardView(filter: string | null, doctype: string | null, mobile: boolean): DashboardView {
  const starred = filter === "starred";
  const archived = filter === "archived";
  const archivedDocuments = doctype === "archived";
  const documentFilterActive = doctype !== null && !starred;
  return {
    starred,
    archived,
    archivedDocuments,
    documentFilterActive,
    typeFilter: documentFilterActive && !archivedDocuments ? doctype : null,
    documentsZone: !starred,
    projectsZone: !documentFilterActive,
    quickWidgets: !documentFilterActive && !archived && !starred && !mobile,
  };
}

/** The projects of the view, in the cached list's order. */
export function projectsOfView(projects: readonly Project[], view: DashboardView): Project[] {
  if (view.archived) return projects.filter((project) => project.is_archived);
  const live = projects.filter((project) => !project.is_archived);
  return view.starred ? live.filter((project) => project.is_starred) : live;
}

export interface DashboardDocument {
  id: string;
  title: string;
  type: string;
  folder_id: string | null;
  is_archived: boolean;
  updated_at: string;
  thumb_path: string | null;
}

/**
 * The documents of the view, in the given order: archived ones in the archived and
 * archived-documents views, live ones otherwise; then the type filter's type; then the
 * selected folder's documents (null = every folder).
 */
export function documentsOfView<D extends DashboardDocument>(documents: readonly D[], view: DashboardView, folderId: string | null): D[] {
  const archivedOnly = view.archived || view.archivedDocuments;
  return documents.filter(
    (document) =>
      document.is_archived === archivedOnly &&
      (view.typeFilter === null || document.type === view.typeFilter) &&
      (folderId === null || document.folder_id === folderId),
  );
}

export interface SectionCounts {
  projects: number;
  documents: number;
}

export function showsDocumentsSection(view: DashboardView, documents: number): boolean {
  if (!view.documentsZone) return false;
  return !(view.archived && documents === 0 && view.projectsZone);
}

export type FullPageEmpty = "starred" | "archived" | null;

/** Decided only once nothing is loading and the project list is empty. */
export function fullPageEmptyOf(view: DashboardView, counts: SectionCounts, loading: boolean): FullPageEmpty {
  if (loading || counts.projects > 0) return null;
  if (view.starred) return "starred";
  if (view.archived && !view.documentFilterActive && counts.documents === 0) return "archived";
  return null;
}
