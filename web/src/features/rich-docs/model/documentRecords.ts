// The document and folder records as the page reads them.
import type { DocType } from "./docTypes";

export interface DocumentRow {
  id: string;
  project_id: string | null;
  workspace_id?: string | null;
  folder_id: string | null;
  type: DocType | string;
  title: string;
  content?: unknown;
  file_path?: string | null;
  thumb_path: string | null;
  is_pinned: boolean;
  pin_order?: number | null;
  is_archived?: boolean;
  script_id: string | null;
  source_document_id?: string | null;
  created_by?: string;
  updated_by?: string | null;
  created_at: string;
  updated_at: string;
}

export interface DocumentFolder {
  id: string;
  project_id: string | null;
  workspace_id: string | null;
  name: string;
  parent_id: string | null;
  color: string | null;
  icon: string | null;
  created_by: string;
  created_at: string;
}

// Rich-document content as an import writes it.
export interface RichDocContent {
  blocknote: { version: 1; blocks: unknown[]; snapshotAt: string };
}
