// The backend calls behind a page layout. Each answers the rows it changed or throws the
// backend's error, whose message the page shows.
import { supabase } from "@/lib/backend/supabase";
import type { JsonObject } from "@/lib/preset/projectPreset";
import type { DefaultLayoutColumns, TemplateBlock } from "../model/layoutPresets";
import { STARTER_LAYOUT, type LayoutBlockRow } from "../model/layoutBlock";

export const layoutBlocksKey = (projectId: string | undefined, pageKey: string) => ["layout_blocks", projectId, pageKey] as const;

export interface LayoutRowShape {
  type: string;
  col_span: number;
  row_span: number;
  order_index: number;
  slot_w: number;
  slot_h: number;
}

export interface OwnerOverviewDefault extends DefaultLayoutColumns {
  template_blocks: TemplateBlock[] | null;
}

export type LayoutRowPatch = Partial<
  Pick<LayoutBlockRow, "custom_title" | "content_html" | "text_align" | "order_index" | "col_span" | "row_span" | "slot_w" | "slot_h">
>;

function rowsOrThrow(data: unknown, error: { message: string } | null): LayoutBlockRow[] {
  if (error) throw error;
  return (data as LayoutBlockRow[] | null) ?? [];
}

export async function fetchLayoutBlocks(projectId: string, pageKey: string): Promise<LayoutBlockRow[]> {
  const { data, error } = await supabase
    .from("layout_blocks")
    .select("*")
    .eq("project_id", projectId)
    .eq("page_key", pageKey)
    .order("order_index", { ascending: true });
  return rowsOrThrow(data, error);
}

export async function insertLayoutBlock(projectId: string, pageKey: string, row: LayoutRowShape): Promise<LayoutBlockRow> {
  const { data, error } = await supabase
    .from("layout_blocks")
    .insert({ ...row, project_id: projectId, page_key: pageKey })
    .select()
    .single();
  if (error) throw error;
  return data as LayoutBlockRow;
}

export async function deleteLayoutBlock(id: string): Promise<void> {
  const { error } = await supabase.from("layout_blocks").delete().eq("id", id);
  if (error) throw error;
}

export async function updateLayoutBlock(id: string, patch: LayoutRowPatch): Promise<void> {
  const { error } = await supabase.from("layout_blocks").update(patch).eq("id", id);
  if (error) throw error;
}

/**
 * Inserts a page's first blocks, only while the page has none: of two pages filling it at once
 * the second inserts nothing. Answers the inserted rows.
 */
export async function fillEmptyLayout(projectId: string, pageKey: string, rows: readonly LayoutRowShape[]): Promise<LayoutBlockRow[]> {
  const { data, error } = await supabase.rpc("fill_empty_layout", { p_project_id: projectId, p_page_key: pageKey, p_rows: rows });
  return rowsOrThrow(data, error);
}

/**
 * Applies the signed-in owner's default layout to the page while it is empty, once per project:
 * the backend sets the project's applied flag with the rows. Answers the inserted rows, none for
 * a caller who is not the owner, a project that had it already or a page that has blocks.
 */
export async function applyOwnerDefaultLayout(
  projectId: string,
  pageKey: string,
  rows: readonly LayoutRowShape[],
): Promise<LayoutBlockRow[]> {
  const { data, error } = await supabase.rpc("apply_owner_default_layout", { p_project_id: projectId, p_page_key: pageKey, p_rows: rows });
  return rowsOrThrow(data, error);
}

export const fillWithStarterLayout = (projectId: string, pageKey: string) => fillEmptyLayout(projectId, pageKey, STARTER_LAYOUT);

export const ownerOverviewPresetKey = (projectId: string) => ["owner_overview_preset", projectId] as const;

/** The overview blocks of the project owner's preset; null without any (or for a user who cannot edit the overview). */
export async function fetchOwnerOverviewPreset(projectId: string): Promise<JsonObject[] | null> {
  const { data, error } = await supabase.rpc("owner_overview_preset", { p_project_id: projectId });
  if (error) throw error;
  return Array.isArray(data) ? (data as JsonObject[]) : null;
}

export const ownerOverviewDefaultKey = (projectId: string) => ["owner_overview_default", projectId] as const;

/**
 * The project owner's default layout for new projects with, for a template default, the
 * template's blocks; null without one, once the project had it applied, or for a user who cannot
 * edit the overview.
 */
export async function fetchOwnerOverviewDefault(projectId: string): Promise<OwnerOverviewDefault | null> {
  const { data, error } = await supabase.rpc("owner_overview_default", { p_project_id: projectId });
  if (error) throw error;
  return (data as OwnerOverviewDefault | null) ?? null;
}

/** Replaces the page's widgets by these blocks in one transaction; answers the inserted rows. */
export async function applyLayoutPreset(
  projectId: string,
  pageKey: string,
  blocks: readonly Omit<LayoutRowShape, "order_index">[],
): Promise<LayoutBlockRow[]> {
  const { data, error } = await supabase.rpc("apply_layout_preset", { p_project_id: projectId, p_page_key: pageKey, p_blocks: blocks });
  return rowsOrThrow(data, error);
}

export async function fetchProjectOwner(projectId: string): Promise<string | null> {
  const { data, error } = await supabase.from("projects").select("user_id").eq("id", projectId).maybeSingle();
  if (error) throw error;
  return (data as { user_id: string } | null)?.user_id ?? null;
}
