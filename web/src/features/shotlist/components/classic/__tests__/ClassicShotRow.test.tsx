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
  it("draws its editors again only when its shot changes, not when it is selected", () => {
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

    rerender(row({ ...shot, shot_number: "1B" }));
    expect(castIdsOf.mock.calls.length).toBeGreaterThan(drawn);
  });
});
