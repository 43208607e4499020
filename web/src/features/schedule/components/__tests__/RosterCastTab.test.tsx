// The roster's cast tab as an editor meets it: a scene's actor taken off the day is kept as
// removed and can be included again, someone added by hand is deleted, and an unavailable actor
// is called only after the question.
import { render, screen, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { MemoryRouter } from "react-router-dom";
import { expect, it, vi } from "vitest";

import type { ShootDayCastRow } from "../../data/useShootDayCalls";
import type { CastRosterEntry } from "../../model/dayRoster";
import type { PickerAvailability } from "../../model/rosterPanel";
import { RosterCastTab, type CastTabProps } from "../roster/RosterCastTab";

const entry = (castId: string, characterName: string, fields: Partial<CastRosterEntry> = {}): CastRosterEntry => ({
  castId,
  characterName,
  actorName: null,
  availabilityStatus: "unknown",
  derivedFromShots: true,
  flagged: false,
  callTime: "07:00",
  callTimeSource: "derived",
  removed: false,
  ...fields,
});

const member = (id: string, character_name: string) => ({ id, character_name, actor_name: null, is_archived: false });

function show(overrides: Partial<CastTabProps>) {
  const props: CastTabProps = {
    projectId: "p1",
    canEdit: true,
    entries: [],
    rowById: new Map<string, ShootDayCastRow>(),
    projectCast: [],
    settled: true,
    availability: new Map<string, PickerAvailability>(),
    assign: vi.fn(),
    update: vi.fn(),
    remove: vi.fn(),
    ...overrides,
  };
  render(
    <MemoryRouter>
      <RosterCastTab {...props} />
    </MemoryRouter>,
  );
  return props;
}

it("marks a scene's actor removed, deletes a hand-added one, and includes the removed again", async () => {
  const props = show({
    entries: [
      entry("mara", "Mara"),
      entry("pip", "Pip", { derivedFromShots: false, callTime: null }),
      entry("bo", "Bo", { removed: true }),
    ],
  });
  expect(screen.getByText("Cast · 2")).toBeTruthy();
  const rows = screen.getAllByTestId("roster-person");
  const pip = rows.find((row) => row.textContent?.includes("Pip"));
  expect(within(pip as HTMLElement).getByText("Manual")).toBeTruthy();
  expect(within(pip as HTMLElement).getByLabelText("Call time not set")).toBeTruthy();

  await userEvent.click(within(rows[0] as HTMLElement).getByRole("button", { name: "Remove cast from day" }));
  expect(props.update).toHaveBeenCalledWith("mara", { is_removed: true });
  await userEvent.click(within(pip as HTMLElement).getByRole("button", { name: "Remove cast from day" }));
  expect(props.remove).toHaveBeenCalledWith("pip");

  await userEvent.click(screen.getByRole("button", { name: "Removed from this day (1)" }));
  await userEvent.click(screen.getByRole("button", { name: "Include" }));
  expect(props.update).toHaveBeenCalledWith("bo", { is_removed: false });
});

it("asks before calling an unavailable actor, and calls them only when told to", async () => {
  const props = show({
    projectCast: [member("ada", "Ada"), member("zed", "Zed")],
    availability: new Map<string, PickerAvailability>([["ada", "unavailable"]]),
  });
  expect(screen.getByText("No cast on this day yet.")).toBeTruthy();
  await userEvent.click(screen.getByRole("button", { name: "Add cast to this day" }));
  const options = screen.getAllByRole("option");
  expect(options.map((option) => option.textContent)).toEqual(["Zed", "AdaUnavailable"]);
  await userEvent.click(options[1] as HTMLElement);
  expect(screen.getByText("Assign unavailable cast?")).toBeTruthy();
  expect(props.assign).not.toHaveBeenCalled();
  await userEvent.click(screen.getByRole("button", { name: "Assign anyway" }));
  expect(props.assign).toHaveBeenCalledWith("ada");
});

it("says so when every cast member is already on the day", async () => {
  show({ entries: [entry("ada", "Ada")], projectCast: [member("ada", "Ada")] });
  await userEvent.click(screen.getByRole("button", { name: "Add cast to this day" }));
  expect(screen.getByText("Every cast member is already on this day.")).toBeTruthy();
});
