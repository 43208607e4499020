import { act, fireEvent, render, screen } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";

import type { Shot } from "../../../data/shotlistRows";
import { SelectedShotsDock } from "../SelectedShotsDock";
import { createShotSelectionStore, ShotSelectionContext } from "../shotSelectionStore";

const shot = (id: string) => ({ id }) as Shot;
const SHOTS = ["a1", "a2", "b1", "b2"].map(shot);
const SCENES = [
  { sceneId: "a", shotIds: ["a1", "a2"] },
  { sceneId: "b", shotIds: ["b1", "b2"] },
];

function dock(onSetStatus = vi.fn()) {
  const store = createShotSelectionStore();
  render(
    <ShotSelectionContext.Provider value={store}>
      <SelectedShotsDock shownShots={SHOTS} shownScenes={SCENES} busy={false} onSetStatus={onSetStatus} onAskDelete={vi.fn()} />
    </ShotSelectionContext.Provider>,
  );
  return { store, onSetStatus };
}

describe("the selection's bar", () => {
  it("shows while shots are selected and grows the selection to their scenes, then to every shown shot", () => {
    const { store } = dock();
    expect(screen.queryByRole("toolbar", { name: "Selected shots" })).not.toBeInTheDocument();

    act(() => store.set(new Set(["a2"])));
    expect(screen.getByText("1 selected")).toBeInTheDocument();
    fireEvent.click(screen.getByRole("button", { name: "Select all (2)" }));
    expect(screen.getByText("2 selected")).toBeInTheDocument();
    fireEvent.click(screen.getByRole("button", { name: "Select all (4)" }));
    expect(screen.getByText("4 selected")).toBeInTheDocument();
    expect(screen.queryByRole("button", { name: /^Select all/ })).not.toBeInTheDocument();

    fireEvent.click(screen.getByRole("button", { name: "Clear" }));
    expect(screen.queryByRole("toolbar", { name: "Selected shots" })).not.toBeInTheDocument();
  });

  it("sets the status of the selected shots in display order", () => {
    const { store, onSetStatus } = dock();
    act(() => store.set(new Set(["b2", "a1"])));
    fireEvent.click(screen.getByRole("button", { name: "Completed" }));
    expect(onSetStatus).toHaveBeenCalledWith([SHOTS[0], SHOTS[3]], "completed");
  });
});
