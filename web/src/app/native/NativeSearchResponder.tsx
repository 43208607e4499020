// Answers the native host's search requests with the project search, once per request, while a
// project is open; on the dashboard requests go unanswered. A newer request replaces a pending one.
import { useEffect, useMemo, useRef, useState } from "react";

import { postToNativeShell } from "@/lib/native/nativeSession";
import type { NativeCommand } from "@/lib/native/nativeCommands";
import { useNativeCommands } from "@/lib/native/useNativeCommands";
import { useProjectPages } from "../navigation/useProjectPages";
import { useProjectSearch } from "../palette/data/useProjectSearch";
import { useSearchAccess } from "../palette/data/useSearchAccess";
import { parseSearchScope } from "../palette/model/paletteScopes";
import { matchingQuickActions, quickActionsFor } from "../palette/model/quickActions";
import { MIN_QUERY_LENGTH, normaliseSearchQuery } from "../palette/model/searchQuery";
import { hostSearchResults, type SearchResultsMessage } from "./nativeSearchAnswer";

type SearchRequest = Extract<NativeCommand, { kind: "search" }>;

interface Answered {
  requestId: number;
  text: string;
  scope: string;
}

function ProjectSearchAnswers({ projectId, request }: { projectId: string; request: SearchRequest | null }) {
  const { access, permissions } = useSearchAccess(projectId);
  const { visiblePages } = useProjectPages();
  const parsed = parseSearchScope(request?.query ?? "");
  const text = parsed.query;
  const scope = parsed.scope ?? "all";
  // The project search runs nothing for these, so they are answered with the shortcuts alone.
  const short = text.trim().length < MIN_QUERY_LENGTH || normaliseSearchQuery(text) === "";
  const search = useProjectSearch(projectId, text, scope, access);
  const shortcuts = useMemo(() => quickActionsFor(projectId, visiblePages, permissions), [projectId, visiblePages, permissions]);

  const answered = useRef<Answered | null>(null);
  // The request whose search was seen running: once it stops, its results are this request's.
  const running = useRef<number | null>(null);
  useEffect(() => {
    if (!request || answered.current?.requestId === request.requestId) return;
    if (search.loading) {
      running.current = request.requestId;
      return;
    }
    const previous = answered.current;
    const unchanged = previous !== null && previous.text === text && previous.scope === scope;
    if (!short && running.current !== request.requestId && !unchanged) return;
    const records = short ? [] : search.results;
    const pages = short ? shortcuts : matchingQuickActions(shortcuts, text.trim(), scope);
    const message: SearchResultsMessage = {
      type: "search-results",
      requestId: request.requestId,
      query: request.query,
      projectId: request.projectId ?? projectId,
      results: hostSearchResults(records, pages),
      recents: [],
    };
    postToNativeShell(message);
    answered.current = { requestId: request.requestId, text, scope };
  }, [request, search, short, text, scope, shortcuts, projectId]);
  return null;
}

export function NativeSearchResponder({ projectId }: { projectId: string | null }) {
  const [request, setRequest] = useState<SearchRequest | null>(null);
  useNativeCommands((command) => {
    if (command.kind === "search") setRequest(command);
  });
  return projectId ? <ProjectSearchAnswers projectId={projectId} request={request} /> : null;
}
