import { render, screen } from "@testing-library/react";
import { StrictMode } from "react";
import { MemoryRouter, useLocation } from "react-router-dom";
import { describe, expect, it, vi } from "vitest";

import { useCreateOnArrival, withCreateParam } from "../createOnArrival";

describe("withCreateParam", () => {
  it.each([
    ["/project/p1/people", "cast", "/project/p1/people?create=cast"],
    ["/project/p1/people?tab=crew#top", "crew", "/project/p1/people?tab=crew&create=crew#top"],
    ["/project/p1/shotlist?create=shot&x=1", "scene", "/project/p1/shotlist?create=scene&x=1"],
    ["shotlist", "scene", "/shotlist?create=scene"],
  ])("%s with %s is %s", (path, kind, expected) => {
    expect(withCreateParam(path, kind)).toBe(expected);
  });
});

function Page({ kind, action, ready }: { kind: string; action: () => void; ready?: boolean }) {
  useCreateOnArrival(kind, action, { ready });
  const { pathname, search } = useLocation();
  return <p data-testid="where">{`${pathname}${search}`}</p>;
}

function visit(path: string, kind: string, ready?: boolean) {
  const action = vi.fn();
  // Strict mode runs the effect twice on mount, as the application's root does in development.
  const view = render(
    <StrictMode>
      <MemoryRouter initialEntries={[path]}>
        <Page kind={kind} action={action} ready={ready} />
      </MemoryRouter>
    </StrictMode>,
  );
  return { action, view };
}

describe("useCreateOnArrival", () => {
  it("creates once and drops the parameter, keeping the others", () => {
    const { action } = visit("/project/p1/shotlist?create=scene&tab=x", "scene");
    expect(action).toHaveBeenCalledTimes(1);
    expect(screen.getByTestId("where")).toHaveTextContent(/^\/project\/p1\/shotlist\?tab=x$/);
  });

  it.each([
    ["another kind", "/project/p1/people?create=crew", "cast", undefined],
    ["no parameter", "/project/p1/people", "cast", undefined],
    ["a page not ready", "/project/p1/people?create=cast", "cast", false],
  ])("does nothing for %s", (_case, path, kind, ready) => {
    const { action } = visit(path, kind, ready);
    expect(action).not.toHaveBeenCalled();
    expect(screen.getByTestId("where")).toHaveTextContent(path);
  });

  it("waits until the page is ready, then creates once", () => {
    const action = vi.fn();
    const tree = (ready: boolean) => (
      <MemoryRouter initialEntries={["/project/p1/gear?create=package"]}>
        <Page kind="package" action={action} ready={ready} />
      </MemoryRouter>
    );
    const { rerender } = render(tree(false));
    expect(action).not.toHaveBeenCalled();
    rerender(tree(true));
    rerender(tree(true));
    expect(action).toHaveBeenCalledTimes(1);
    expect(screen.getByTestId("where")).toHaveTextContent(/^\/project\/p1\/gear$/);
  });
});
