import { cleanup, render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { useState } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";

import { Tabs, TabsContent, TabsList, TabsTrigger } from "../Tabs";

function ThreeTabs(props: {
  value?: string;
  defaultValue?: string;
  onValueChange?: (value: string) => void;
  variant?: "underline" | "segmented";
}) {
  return (
    <Tabs {...props}>
      <TabsList aria-label="Views">
        <TabsTrigger value="script">Script</TabsTrigger>
        <TabsTrigger value="shots" disabled>
          Shots
        </TabsTrigger>
        <TabsTrigger value="schedule">Schedule</TabsTrigger>
        <TabsTrigger value="people">People</TabsTrigger>
      </TabsList>
      <TabsContent value="script">Script panel</TabsContent>
      <TabsContent value="schedule">Schedule panel</TabsContent>
      <TabsContent value="people">People panel</TabsContent>
    </Tabs>
  );
}

const tab = (name: string) => screen.getByRole("tab", { name });

// Simulated typing and clicking is slow on a loaded machine; the default 5 s is too tight.
const INTERACTION_TIMEOUT = 20_000;

afterEach(cleanup);

describe("Tabs", { timeout: INTERACTION_TIMEOUT }, () => {
  it.each(["underline", "segmented"] as const)(
    "moves and selects with the arrows, Home and End, skipping disabled tabs (%s)",
    async (variant) => {
      const user = userEvent.setup();
      const onValueChange = vi.fn();
      render(<ThreeTabs variant={variant} defaultValue="script" onValueChange={onValueChange} />);
      await user.click(tab("Script"));
      await user.keyboard("{ArrowRight}");
      expect(tab("Schedule")).toHaveFocus();
      expect(tab("Schedule")).toHaveAttribute("aria-selected", "true");
      expect(screen.getByText("Schedule panel")).toBeVisible();
      await user.keyboard("{End}");
      expect(tab("People")).toHaveAttribute("aria-selected", "true");
      await user.keyboard("{Home}");
      expect(tab("Script")).toHaveAttribute("aria-selected", "true");
      await user.keyboard("{ArrowLeft}");
      expect(tab("People")).toHaveFocus();
      expect(onValueChange.mock.calls.map(([value]) => value)).toEqual(["schedule", "people", "script", "people"]);
    },
  );

  it("follows a controlled value and only reports choices", async () => {
    const user = userEvent.setup();
    const onValueChange = vi.fn();
    const { rerender } = render(<ThreeTabs value="script" onValueChange={onValueChange} />);
    await user.click(tab("People"));
    expect(onValueChange).toHaveBeenCalledWith("people");
    expect(tab("Script")).toHaveAttribute("aria-selected", "true");
    rerender(<ThreeTabs value="people" onValueChange={onValueChange} />);
    expect(tab("People")).toHaveAttribute("aria-selected", "true");
    expect(screen.getByText("People panel")).toBeVisible();
  });

  it("keeps its own value when uncontrolled", async () => {
    const user = userEvent.setup();
    render(<ThreeTabs defaultValue="schedule" />);
    expect(tab("Schedule")).toHaveAttribute("aria-selected", "true");
    await user.click(tab("People"));
    expect(tab("People")).toHaveAttribute("aria-selected", "true");
    await user.click(tab("Shots"));
    expect(tab("People")).toHaveAttribute("aria-selected", "true");
  });

  it("marks the variant for the stylesheet and draws the underline only in the underline look", () => {
    function Both() {
      const [value, setValue] = useState("a");
      return (
        <>
          <Tabs value={value} onValueChange={setValue} data-testid="underline">
            <TabsList>
              <TabsTrigger value="a">A</TabsTrigger>
            </TabsList>
          </Tabs>
          <Tabs variant="segmented" defaultValue="a" data-testid="segmented">
            <TabsList>
              <TabsTrigger value="a">B</TabsTrigger>
            </TabsList>
          </Tabs>
        </>
      );
    }
    render(<Both />);
    expect(screen.getByTestId("underline")).toHaveAttribute("data-tabs-variant", "underline");
    expect(screen.getByTestId("segmented")).toHaveAttribute("data-tabs-variant", "segmented");
    expect(tab("A").querySelector(".rk-tabs-underline")).not.toBeNull();
    expect(tab("B").querySelector(".rk-tabs-underline")).toBeNull();
  });
});
