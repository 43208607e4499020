import { render, screen, within } from "@testing-library/react";
import { describe, expect, it } from "vitest";

import { SharedCallsheetView } from "../SharedCallsheetView";

const draw = (snapshot: Record<string, unknown>, titles: [string | null, string | null] = ["Night Train", "Day 3"]) =>
  render(
    <SharedCallsheetView projectTitle={titles[0]} callsheetTitle={titles[1]} snapshot={snapshot} publishedAt={null} versionNumber={1} />,
  );

describe("SharedCallsheetView", () => {
  it("shows the call time, the running order with its shots and the estimated wrap", () => {
    draw({
      general_call_time: "06:30",
      location_name: "Studio 4",
      address: "1 Dock Rd",
      shots: [{ id: "a", shotlist_scene_id: "s1", shot_number: "1A", description: "Wide", duration: "45m" }],
      scenes: [{ id: "s1", name: "KITCHEN", time_of_day: "NIGHT", address: "Back lot" }],
      meta: {
        dayNumber: 2,
        totalDays: 5,
        schedule: [
          { id: "i1", type: "scene", sceneId: "s1", label: "KITCHEN", durationMinutes: 0, sceneNumberDisplay: "12" },
          { id: "i2", type: "lunch", label: "Lunch", durationMinutes: 30 },
        ],
      },
    });
    expect(screen.getByRole("heading", { level: 1 })).toHaveTextContent("Night Train: Day 3");
    expect(screen.getByText("Your Call Time").nextSibling).toHaveTextContent("6:30 am");
    expect(screen.getByRole("link", { name: /Get directions/ })).toHaveAttribute(
      "href",
      "https://www.google.com/maps/dir/?api=1&destination=1%20Dock%20Rd",
    );
    const scene = screen.getByText("Start: 6:30 am").closest("li") as HTMLElement;
    expect(within(scene).getByText("Night")).toBeInTheDocument();
    expect(within(scene).getByText("1 shot:")).toBeInTheDocument();
    expect(within(scene).getByText("1A · Wide")).toBeInTheDocument();
    // The scene's length badge and its one shot's minutes.
    expect(within(scene).getAllByText("45m")).toHaveLength(2);
    expect(screen.getByText("Estimated Wrap").nextSibling).toHaveTextContent("@ 7:45 am");
    expect(screen.getByText("Powered by")).toBeInTheDocument();
  });

  it("leaves out empty sections, the directions without a place, and the estimate when the day has a wrap", () => {
    draw(
      {
        time_format: "24h",
        talent: [{ status: "W" }],
        brand: { name: "Acme Films", logo_url: "https://example.test/logo.png" },
        meta: { schedule: [{ id: "w", type: "wrap", label: "Wrap", durationMinutes: 0 }], deptNotes: { Camera: " " } },
      },
      [null, "Day 1"],
    );
    expect(screen.getByRole("heading", { level: 1 })).toHaveTextContent(/^Day 1$/);
    expect(screen.queryByText("Get directions")).toBeNull();
    expect(screen.queryByText("Estimated Wrap")).toBeNull();
    expect(screen.getByText("Est. Wrap").nextSibling).toHaveTextContent("07:00");
    expect(screen.getByText("Unnamed role")).toBeInTheDocument();
    expect(screen.getByText("Call: —")).toBeInTheDocument();
    for (const title of ["Announcements", "Department Notes", "Walkie Channels", "Locations"]) expect(screen.queryByText(title)).toBeNull();
    expect(screen.queryByText(/^Crew/)).toBeNull();
    expect(screen.getByRole("img", { name: "Acme Films" })).toHaveAttribute("src", "https://example.test/logo.png");
  });
});
