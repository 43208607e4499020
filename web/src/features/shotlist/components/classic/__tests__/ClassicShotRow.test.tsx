import { act, render, screen } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";

import { UnifiedTable, UnifiedTableBody } from "@/components/table/unified";
import type { Shot } from "../../../data/shotlistRows";
import { createShotSelectionStore, ShotSelectionContext } from "../../selection/shotSelectionStore";
import type { RowServices } from "../../table/rowServices";
import { ClassicShotRow } from "../ClassicShotRow";

const shot = { id: "s1", shot_number: "1A", cast_members: null } as Shot;
const COLUMNS = ["cast"];
const labelFor = (key: string) => key;
const onSelect = vi.fn();

describe("a shot row of the classic table", () => {
  it("draws its editors again only when what they show of its shot changes, not when it is selected", () => {
    // The cast editor asks for the shot's cast each time it is drawn.
    const castIdsOf = vi.fn(() => []);
    const services = { canEdit: true, cast: [], castIdsOf } as unknown as RowServices;
    const selection = createShotSelectionStore();
    const row = (rowShot: Shot = shot) => (
      <ShotSelectionContext.Provider value={selection}>
        <UnifiedTable columns={[{ key: "__drag" }, { key: "__check" }, { key: "cast" }]}>
          <UnifiedTableBody>
            <ClassicShotRow shot={rowShot} columns={COLUMNS} labelFor={labelFor} onSelect={onSelect} services={services} />
          </UnifiedTableBody>
        </UnifiedTable>
      </ShotSelectionContext.Provider>
    );
    const { rerender } = render(row());
    const drawn = castIdsOf.mock.calls.length;
    expect(drawn).toBeGreaterThan(0);

    act(() => selection.set(new Set([shot.id])));
    expect(screen.getByRole("checkbox", { name: "Select shot 1A" })).toBeChecked();
    expect(castIdsOf).toHaveBeenCalledTimes(drawn);

    rerender(row({ ...shot, cast_members: "Anna" }));
    expect(castIdsOf.mock.calls.length).toBeGreaterThan(drawn);
  });

  it.each([
    ["a status change", { status: "completed" }, "Completed"],
    ["a new shot ID", { shot_number: "1B" }, "Shot: 1B"],
  ] as const)("draws on %s only the cells that show it", (_, change, shown) => {
    const castIdsOf = vi.fn(() => []);
    const services = { canEdit: true, cast: [], castIdsOf, updateShot: vi.fn() } as unknown as RowServices;
    const row = (rowShot: Shot) => (
      <UnifiedTable columns={[{ key: "__drag" }, { key: "__check" }, { key: "cast" }, { key: "status" }, { key: "shot" }]}>
        <UnifiedTableBody>
          <ClassicShotRow shot={rowShot} columns={["cast", "status", "shot"]} labelFor={labelFor} onSelect={onSelect} services={services} />
        </UnifiedTableBody>
      </UnifiedTable>
    );
    const planned = { ...shot, status: "planned" } as Shot;
    const { rerender } = render(row(planned));
    const drawn = castIdsOf.mock.calls.length;

    rerender(row({ ...planned, ...change }));
    expect(screen.getByRole("button", { name: shown })).toBeInTheDocument();
    expect(castIdsOf).toHaveBeenCalledTimes(drawn);
  });
});
