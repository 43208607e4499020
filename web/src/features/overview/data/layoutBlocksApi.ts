// The backend calls behind a page layout. Each answers the rows it changed or throws the
// backend's error, whose message the page shows.
import { supabase } from "@/lib/backend/supabase";
import { STARTER_LAYOUT, type LayoutBlockRow } from "../model/layoutBlock";

export const layoutBlocksKey = (projectId: string | undefined, pageKey: string) => ["layout_blocks", projectId, pageKey] as const;

// The unique key of a widget on a page; a second client filling the same page skips its rows.
const ONE_WIDGET_PER_PAGE = "project_id,page_key,widget_key";

export interface LayoutRowShape {
  type: string;
  col_span: number;
  row_span: number;
  order_index: number;
  slot_w: number;
  slot_h: number;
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

/** Inserts blocks into a page; rows another client inserted first are skipped, not doubled. */
export async function seedLayoutBlocks(projectId: string, pageKey: string, rows: readonly LayoutRowShape[]): Promise<LayoutBlockRow[]> {
  const withPage = rows.map((row) => ({ ...row, project_id: projectId, page_key: pageKey }));
  const { data, error } = await supabase
    .from("layout_blocks")
    .upsert(withPage, { onConflict: ONE_WIDGET_PER_PAGE, ignoreDuplicates: true })
    .select();
  return rowsOrThrow(data, error);
}

export const seedStarterLayout = (projectId: string, pageKey: string) => seedLayoutBlocks(projectId, pageKey, STARTER_LAYOUT);

export async function countLayoutBlocks(projectId: string, pageKey: string): Promise<number> {
  const { count, error } = await supabase
    .from("layout_blocks")
    .select("id", { count: "exact", head: true })
    .eq("project_id", projectId)
    .eq("page_key", pageKey);
  if (error) throw error;
  return count ?? 0;
}

export async function fetchProjectOwner(projectId: string): Promise<string | null> {
  const { data, error } = await supabase.from("projects").select("user_id").eq("id", projectId).maybeSingle();
  if (error) throw error;
  return (data as { user_id: string } | null)?.user_id ?? null;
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
