// The palette's project search: debounced by the kind of query, versioned so that only the
// latest input's answer is shown, and dropped when the project changes meanwhile.
import { useEffect, useRef, useState } from "react";

import { usePageFlags } from "@/lib/flags/featureFlags";
import type { SearchAccess } from "../model/searchAccess";
import { debounceFor, MIN_QUERY_LENGTH, normaliseSearchQuery } from "../model/searchQuery";
import type { PaletteScope, SearchResultItem } from "../model/searchResultTypes";
import { searchProject } from "./searchProject";

export interface ProjectSearchState {
  results: SearchResultItem[];
  loading: boolean;
}

const IDLE: ProjectSearchState = { results: [], loading: false };

export function useProjectSearch(
  projectId: string | undefined,
  query: string,
  scope: PaletteScope,
  access: SearchAccess,
): ProjectSearchState {
  const [state, setState] = useState<ProjectSearchState>(IDLE);
  const generation = useRef(0);
  const { isVisible } = usePageFlags();
  const visible = useRef(isVisible);
  useEffect(() => {
    visible.current = isVisible;
  });
  const { isOwner, myPagePermissions, permissionsLoading, projectOwnerLoading } = access;

  useEffect(() => {
    const current = ++generation.current;
    const normalised = normaliseSearchQuery(query);
    if (!projectId || query.trim().length < MIN_QUERY_LENGTH || !normalised) {
      setState(IDLE);
      return;
    }
    const isCurrent = () => generation.current === current;
    setState((previous) => ({ results: previous.results, loading: true }));
    const timer = setTimeout(() => {
      searchProject({
        projectId,
        query: normalised,
        scope,
        access: { isOwner, myPagePermissions, permissionsLoading, projectOwnerLoading },
        isPageVisible: (page) => visible.current(page),
      }).then(
        (results) => {
          if (isCurrent()) setState({ results, loading: false });
        },
        (error: unknown) => {
          console.warn("[palette] search failed", error);
          if (isCurrent()) setState(IDLE);
        },
      );
    }, debounceFor(normalised));
    return () => clearTimeout(timer);
  }, [projectId, query, scope, isOwner, myPagePermissions, permissionsLoading, projectOwnerLoading]);

  return state;
}
