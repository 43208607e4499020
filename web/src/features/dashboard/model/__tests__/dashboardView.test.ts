import { describe, expect, it } from "vitest";

import type { Project } from "@/features/projects/model/project";
import {
  documentsOfView,
  fullPageEmptyOf,
  projectsOfView,
  resolveDashboardView,
  showsDocumentsSection,
  type DashboardDocument,
} from "../dashboardView";

const project = (id: string, flags: Partial<Project> = {}) => ({ id, is_archived: false, is_starred: false, ...flags }) as Project;
const doc = (id: string, flags: Partial<DashboardDocument> = {}): DashboardDocument => ({
  id,
  title: id,
  type: "richdoc",
  folder_id: null,
  is_archived: false,
  updated_at: "2026-01-01T00:00:00Z",
  thumb_path: null,
  ...flags,
});

describe("resolveDashboardView", () => {
  it.each([
    // filter, doctype, mobile -> documents zone, projects zone, quick widgets, type filter
    [null, null, false, { documentsZone: true, projectsZone: true, quickWidgets: true, typeFilter: null }],
    [null, null, true, { documentsZone: true, projectsZone: true, quickWidgets: false, typeFilter: null }],
    ["starred", null, false, { documentsZone: false, projectsZone: true, quickWidgets: false, typeFilter: null }],
    ["starred", "script", false, { documentsZone: false, projectsZone: true, quickWidgets: false, typeFilter: null }],
    ["archived", null, false, { documentsZone: true, projectsZone: true, quickWidgets: false, typeFilter: null }],
    [null, "archived", false, { documentsZone: true, projectsZone: false, quickWidgets: false, typeFilter: null }],
    [null, "script", false, { documentsZone: true, projectsZone: false, quickWidgets: false, typeFilter: "script" }],
    ["recent", null, false, { documentsZone: true, projectsZone: true, quickWidgets: true, typeFilter: null }],
  ] as const)("filter %s, doctype %s, mobile %s", (filter, doctype, mobile, expected) => {
    expect(resolveDashboardView(filter, doctype, mobile)).toMatchObject(expected);
  });
});

describe("projectsOfView", () => {
  const list = [
    project("live"),
    project("star", { is_starred: true }),
    project("gone", { is_archived: true }),
    project("gone-star", { is_archived: true, is_starred: true }),
  ];
  it.each([
    [null, ["live", "star"]],
    ["starred", ["star"]],
    ["archived", ["gone", "gone-star"]],
  ] as const)("filter %s keeps %j", (filter, ids) => {
    expect(projectsOfView(list, resolveDashboardView(filter, null, false)).map((p) => p.id)).toEqual(ids);
  });
});

describe("documentsOfView", () => {
  const docs = [
    doc("a"),
    doc("b", { type: "script", folder_id: "f1" }),
    doc("c", { is_archived: true }),
    doc("d", { type: "script", folder_id: "f1", is_archived: true }),
  ];
  it.each([
    [null, null, null, ["a", "b"]],
    [null, "script", null, ["b"]],
    [null, null, "f1", ["b"]],
    [null, "script", "f2", []],
    ["archived", null, null, ["c", "d"]],
    ["archived", "script", null, ["d"]],
    ["archived", null, "f1", ["d"]],
    [null, "archived", null, ["c", "d"]],
    [null, "archived", "f1", ["d"]],
    ["starred", null, null, ["a", "b"]],
    ["recent", "whiteboard", null, []],
  ] as const)("filter %s, doctype %s, folder %s keeps %j", (filter, doctype, folder, ids) => {
    expect(documentsOfView(docs, resolveDashboardView(filter, doctype, false), folder).map((d) => d.id)).toEqual(ids);
  });
});

describe("empty states and sections", () => {
  it("shows the archived full-page state only when neither projects nor documents are archived", () => {
    const archived = resolveDashboardView("archived", null, false);
    expect(fullPageEmptyOf(archived, { projects: 0, documents: 0 }, false)).toBe("archived");
    expect(fullPageEmptyOf(archived, { projects: 0, documents: 1 }, false)).toBeNull();
    expect(fullPageEmptyOf(archived, { projects: 0, documents: 0 }, true)).toBeNull();
    expect(showsDocumentsSection(archived, 0)).toBe(false);
    expect(showsDocumentsSection(archived, 2)).toBe(true);
  });

  it("shows the starred full-page state without starred projects and never the documents there", () => {
    const starred = resolveDashboardView("starred", null, false);
    expect(fullPageEmptyOf(starred, { projects: 0, documents: 3 }, false)).toBe("starred");
    expect(fullPageEmptyOf(starred, { projects: 1, documents: 0 }, false)).toBeNull();
    expect(showsDocumentsSection(starred, 3)).toBe(false);
  });

  it("lists archived documents without a projects zone or a full-page state", () => {
    const view = resolveDashboardView(null, "archived", false);
    expect(fullPageEmptyOf(view, { projects: 0, documents: 0 }, false)).toBeNull();
    expect(showsDocumentsSection(view, 0)).toBe(true);
    expect(view.projectsZone).toBe(false);
  });
});
