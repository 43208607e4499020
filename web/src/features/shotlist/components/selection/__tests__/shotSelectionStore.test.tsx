import { act, render, screen } from "@testing-library/react";
import { describe, expect, it } from "vitest";

import { createShotSelectionStore, ShotSelectionContext, useSelectedCount, useShotSelected } from "../shotSelectionStore";

const drawings: Record<string, number> = {};

function Row({ id }: { id: string }) {
  const selected = useShotSelected(id);
  drawings[id] = (drawings[id] ?? 0) + 1;
  return <span data-testid={id}>{selected ? "on" : "off"}</span>;
}

const SCENE = ["a", "b", "c"];

function Header() {
  const count = useSelectedCount(SCENE);
  drawings.header = (drawings.header ?? 0) + 1;
  return <span data-testid="header">{count}</span>;
}

describe("the selection store", () => {
  it("draws again only the rows and headers whose answer changed", () => {
    const store = createShotSelectionStore();
    render(
      <ShotSelectionContext.Provider value={store}>
        <Header />
        {[...SCENE, "d"].map((id) => (
          <Row key={id} id={id} />
        ))}
      </ShotSelectionContext.Provider>,
    );
    const before = { ...drawings };

    act(() => store.set(new Set(["b"])));
    expect(screen.getByTestId("b")).toHaveTextContent("on");
    expect(screen.getByTestId("header")).toHaveTextContent("1");
    expect(drawings.b).toBe((before.b ?? 0) + 1);
    expect(drawings.header).toBe((before.header ?? 0) + 1);
    for (const id of ["a", "c", "d"]) expect(drawings[id]).toBe(before[id]);

    // A shot of another scene joins: the scene's header and its other rows stay as drawn.
    act(() => store.set((current) => new Set([...current, "d"])));
    expect(screen.getByTestId("d")).toHaveTextContent("on");
    expect(drawings.header).toBe((before.header ?? 0) + 1);
    expect(drawings.b).toBe((before.b ?? 0) + 1);

    act(() => store.set(new Set()));
    expect(screen.getByTestId("header")).toHaveTextContent("0");
    expect(screen.getByTestId("b")).toHaveTextContent("off");
    expect(screen.getByTestId("d")).toHaveTextContent("off");
    expect(drawings.a).toBe(before.a);
  });

  it("selects nothing for a row drawn without a page around it", () => {
    render(<Row id="x" />);
    expect(screen.getByTestId("x")).toHaveTextContent("off");
  });
});
