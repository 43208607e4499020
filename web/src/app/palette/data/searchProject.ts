// One project search: the database call with the page's narrowing lists, then the items built,
// filtered and ranked.
import { supabase } from "@/lib/backend/supabase";
import { buildSearchItems } from "../model/buildSearchItems";
import { rankSearchResults } from "../model/rankSearchResults";
import { pageListsFor, restrictingPermissions, type SearchAccess } from "../model/searchAccess";
import type { SearchAnswer } from "../model/searchAnswer";
import { sceneNumberFromQuery, scriptSceneNumberFromQuery } from "../model/searchQuery";
import type { PaletteScope, SearchResultItem } from "../model/searchResultTypes";
import { projectSceneNumbers } from "./projectSceneNumbers";

export interface ProjectSearchRequest {
  projectId: string;
  /** Already normalised. */
  query: string;
  scope: PaletteScope;
  access: SearchAccess;
  isPageVisible: (flagPage: string) => boolean;
}

export async function searchProject({ projectId, query, scope, access, isPageVisible }: ProjectSearchRequest): Promise<SearchResultItem[]> {
  const lists = pageListsFor(access);
  const [answer, numbers] = await Promise.all([
    supabase.rpc("search_project_cmdk", {
      p_project_id: projectId,
      p_query: query,
      p_scene_position: sceneNumberFromQuery(query),
      p_script_scene_number: scriptSceneNumberFromQuery(query),
      p_scopes: scope === "all" ? null : [scope],
      p_allowed_pages: lists.allowed,
      p_edit_pages: lists.edit,
    }),
    projectSceneNumbers(projectId),
  ]);
  if (answer.error) throw new Error(answer.error.message);
  const data = (answer.data ?? {}) as SearchAnswer;
  const items = buildSearchItems(data, projectId, query, numbers);
  return rankSearchResults(items, query, { scope, isPageVisible, permissions: restrictingPermissions(access) });
}
