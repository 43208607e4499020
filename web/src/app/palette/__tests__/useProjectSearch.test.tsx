import { act, renderHook } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import type { SearchResultItem } from "../model/searchResultTypes";

const pending: { query: string; resolve: (items: SearchResultItem[]) => void; reject: (error: Error) => void }[] = [];

vi.mock("../data/searchProject", () => ({
  searchProject: (request: { query: string }) =>
    new Promise<SearchResultItem[]>((resolve, reject) => pending.push({ query: request.query, resolve, reject })),
}));

const { useProjectSearch } = await import("../data/useProjectSearch");

const owner = { isOwner: true, myPagePermissions: null, permissionsLoading: false, projectOwnerLoading: false };
const item = (id: string): SearchResultItem => ({ id, type: "scene", title: id, context: "Shot list", filterText: "", route: `/r/${id}` });

function render(query: string, projectId = "p1") {
  return renderHook(({ q, p }) => useProjectSearch(p, q, "all", owner), { initialProps: { q: query, p: projectId } });
}

beforeEach(() => {
  vi.useFakeTimers();
  pending.length = 0;
  vi.spyOn(console, "warn").mockImplementation(() => undefined);
});
afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

describe("useProjectSearch", () => {
  it("does not search below two characters", () => {
    const { result } = render("d");
    act(() => vi.advanceTimersByTime(1000));
    expect(pending).toHaveLength(0);
    expect(result.current).toEqual({ results: [], loading: false });
  });

  it.each([
    ["12A", 150],
    ["diner", 280],
  ])("waits %s ms before searching %s", (query, wait) => {
    render(query);
    act(() => vi.advanceTimersByTime(wait - 1));
    expect(pending).toHaveLength(0);
    act(() => vi.advanceTimersByTime(1));
    expect(pending.map((call) => call.query)).toEqual([query]);
  });

  it("shows only the latest input's answer", async () => {
    const { result, rerender } = render("din");
    act(() => vi.advanceTimersByTime(280));
    rerender({ q: "diner", p: "p1" });
    act(() => vi.advanceTimersByTime(280));
    expect(pending.map((call) => call.query)).toEqual(["din", "diner"]);
    await act(async () => pending[1]?.resolve([item("new")]));
    await act(async () => pending[0]?.resolve([item("old")]));
    expect(result.current).toEqual({ results: [item("new")], loading: false });
  });

  it("drops an answer for the previous project and clears the results on a failed search", async () => {
    const { result, rerender } = render("diner");
    act(() => vi.advanceTimersByTime(280));
    rerender({ q: "diner", p: "p2" });
    await act(async () => pending[0]?.resolve([item("from p1")]));
    expect(result.current.results).toEqual([]);
    act(() => vi.advanceTimersByTime(280));
    await act(async () => pending[1]?.resolve([item("from p2")]));
    expect(result.current.results).toEqual([item("from p2")]);
    rerender({ q: "dinerx", p: "p2" });
    act(() => vi.advanceTimersByTime(280));
    await act(async () => pending[2]?.reject(new Error("boom")));
    expect(result.current).toEqual({ results: [], loading: false });
  });
});
