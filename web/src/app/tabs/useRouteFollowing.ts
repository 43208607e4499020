// Keeps the tabs in step with the router: a visit opens or refreshes its tab, a visited document
// is checked against the backend, a split follows navigation inside it, and deleted or moved
// documents leave their tabs.
import { useEffect, useRef } from "react";
import { useLocation, useNavigate } from "react-router-dom";

import { onDocumentLifecycle } from "@/lib/offline/documentLifecycle";
import { getDocument, type DocumentRecord } from "./data/documentReads";
import { isDocType, neighbourAfterClose, orderedKeysFor, paneRetargetPlan, tabPath, workspaceOrder } from "./model/state";
import {
  docTabKey,
  isKeepAlivePath,
  pageSegmentOf,
  paneKeyOfPath,
  parseProjectDocPath,
  parseProjectPath,
  parseWorkspaceDocPath,
  projectPagePath,
  workspaceDocPath,
} from "./model/tabKeys";
import type { TabsEngine } from "./DesktopTabsProvider";
import type { HydrationStatus } from "./useTabsHydration";

function homeOf(record: DocumentRecord) {
  return record.project_id === null ? ({ kind: "workspace" } as const) : ({ kind: "project", projectId: record.project_id } as const);
}

export function useRouteFollowing(engine: TabsEngine, hydration: HydrationStatus): void {
  const location = useLocation();
  const navigate = useNavigate();
  const path = location.pathname + location.search + location.hash;
  const latestPath = useRef(path);
  latestPath.current = path;
  const { enabled, dispatch, stateRef } = engine;
  const { verified, count } = hydration;

  useEffect(() => {
    if (!enabled) return;
    const route = parseProjectPath(path);
    if (route && isKeepAlivePath(path)) dispatch({ type: "sync", projectId: route.projectId, segment: pageSegmentOf(path), path });
  }, [enabled, dispatch, path]);

  useEffect(() => {
    if (!enabled) return;
    const doc = parseProjectDocPath(path);
    if (!doc) return;
    dispatch({ type: "syncDoc", projectId: doc.projectId, docId: doc.docId, path });
    let current = true;
    getDocument(doc.docId).then(
      (record) => {
        if (!current || latestPath.current !== path) return;
        verified.add(doc.docId);
        if (record === null) {
          dispatch({ type: "pruneDocs", ids: [doc.docId] });
          return;
        }
        if (record.project_id !== doc.projectId) dispatch({ type: "moveDocs", ids: [doc.docId], to: homeOf(record) });
        dispatch({
          type: "docMeta",
          projectId: record.project_id ?? doc.projectId,
          docId: doc.docId,
          title: record.title ?? "",
          docType: isDocType(record.type) ? record.type : null,
        });
      },
      // The tab keeps its recorded title and type.
      () => undefined,
    );
    return () => {
      current = false;
    };
  }, [enabled, dispatch, path, verified]);

  useEffect(() => {
    if (!enabled) return;
    const doc = parseWorkspaceDocPath(path);
    if (doc && stateRef.current.workspaceDocs[doc.docId]) dispatch({ type: "syncWorkspaceDoc", docId: doc.docId, path });
  }, [enabled, dispatch, stateRef, path, count]);

  useEffect(() => {
    if (!enabled) return;
    const doc = parseWorkspaceDocPath(path);
    if (!doc) return;
    let current = true;
    getDocument(doc.docId).then(
      (record) => {
        if (!current || latestPath.current !== path) return;
        verified.add(doc.docId);
        if (record === null) dispatch({ type: "pruneDocs", ids: [doc.docId] });
        else if (record.project_id !== null) dispatch({ type: "moveDocs", ids: [doc.docId], to: homeOf(record) });
        else {
          dispatch({
            type: "syncWorkspaceDoc",
            docId: doc.docId,
            path,
            title: record.title ?? "",
            docType: isDocType(record.type) ? record.type : null,
          });
        }
      },
      () => undefined,
    );
    return () => {
      current = false;
    };
  }, [enabled, dispatch, path, verified]);

  useEffect(() => {
    if (!enabled) return;
    const route = parseProjectPath(location.pathname);
    const split = route ? stateRef.current.split[route.projectId] : undefined;
    const key = paneKeyOfPath(location.pathname);
    if (!route || !split || key === null) return;
    const plan = paneRetargetPlan(split, key);
    if (plan.kind === "focus") dispatch({ type: "focusSplit", projectId: route.projectId, focus: plan.side });
    else if (plan.kind === "retarget") dispatch({ type: "setSplitPane", projectId: route.projectId, side: plan.side, key, focus: true });
  }, [enabled, dispatch, stateRef, location.pathname, count]);

  useEffect(() => {
    if (!enabled) return;
    return onDocumentLifecycle((change) => {
      for (const id of change.ids) verified.add(id);
      if (change.type === "moved") {
        if (change.projectId) dispatch({ type: "moveDocs", ids: change.ids, to: { kind: "project", projectId: change.projectId } });
        return;
      }
      const before = stateRef.current;
      dispatch({ type: "pruneDocs", ids: change.ids });
      const here = latestPath.current;
      const workspaceDoc = parseWorkspaceDocPath(here);
      if (workspaceDoc && change.ids.includes(workspaceDoc.docId)) {
        const neighbour = neighbourAfterClose(workspaceOrder(before), workspaceDoc.docId);
        void navigate(neighbour === null ? "/" : workspaceDocPath(neighbour), { replace: true });
        return;
      }
      const projectDoc = parseProjectDocPath(here);
      if (projectDoc && change.ids.includes(projectDoc.docId)) {
        const neighbour = neighbourAfterClose(orderedKeysFor(before, projectDoc.projectId), docTabKey(projectDoc.docId));
        const target = neighbour === null ? null : tabPath(stateRef.current, projectDoc.projectId, neighbour);
        void navigate(target ?? projectPagePath(projectDoc.projectId, "overview"), { replace: true });
      }
    });
  }, [enabled, dispatch, stateRef, navigate, verified]);
}
