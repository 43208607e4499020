// The project's title page: one row of the script page's layout, kept unique by the layout's
// one-block-per-type key, so saves from two clients at once write one row.

import { supabase } from "@/lib/backend/supabase";
import { DEFAULT_TITLE_PAGE, normalizeTitlePage, type TitlePage } from "../model/titlePage";

const PAGE_KEY = "script";
const BLOCK_TYPE = "title-page";
// The columns of the unique key on (project, page, widget type).
const ONE_BLOCK_PER_TYPE = "project_id,page_key,widget_key";

export const TITLE_PAGE_SAVE_FAILED_TEXT = "Could not save the title page.";

function parseStored(contentHtml: unknown): TitlePage | null {
  if (typeof contentHtml !== "string") return null;
  try {
    return normalizeTitlePage(JSON.parse(contentHtml));
  } catch {
    return null;
  }
}

async function storedRow(projectId: string) {
  const { data, error } = await supabase
    .from("layout_blocks")
    .select("id, content_html")
    .eq("project_id", projectId)
    .eq("page_key", PAGE_KEY)
    .eq("type", BLOCK_TYPE)
    .maybeSingle();
  if (error) throw new Error(error.message);
  return data as { id: string; content_html: string | null } | null;
}

export async function fetchProjectTitlePage(projectId: string): Promise<TitlePage> {
  const row = await storedRow(projectId);
  return parseStored(row?.content_html) ?? DEFAULT_TITLE_PAGE;
}

// Writes the title page and answers the image it replaced (empty when none).
export async function saveProjectTitlePage(projectId: string, page: TitlePage): Promise<string> {
  const previous = await storedRow(projectId);
  const { data, error } = await supabase
    .from("layout_blocks")
    .upsert(
      { project_id: projectId, page_key: PAGE_KEY, type: BLOCK_TYPE, content_html: JSON.stringify(page) },
      { onConflict: ONE_BLOCK_PER_TYPE },
    )
    .select("id");
  if (error) throw new Error(error.message);
  if (!data?.length) throw new Error(TITLE_PAGE_SAVE_FAILED_TEXT);
  return parseStored(previous?.content_html)?.image ?? "";
}
