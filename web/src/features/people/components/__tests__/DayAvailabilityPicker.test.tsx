import { fireEvent, render, screen } from "@testing-library/react";
import { useState } from "react";
import { describe, expect, it, vi } from "vitest";

import type { AvailabilityStatus } from "../../model/availability";
import { DayAvailabilityPicker } from "../DayAvailabilityPicker";

const days = [
  { id: "d1", date: "2027-05-03", dayNumber: 1 },
  { id: "d2", date: "2027-05-04", dayNumber: 2 },
];

function Harness({ onChange }: { onChange: (value: Record<string, AvailabilityStatus>) => void }) {
  const [value, setValue] = useState<Record<string, AvailabilityStatus>>({ d2: "unavailable" });
  return (
    <DayAvailabilityPicker
      shootDays={days}
      value={value}
      onChange={(next) => {
        setValue(next);
        onChange(next);
      }}
    />
  );
}

describe("DayAvailabilityPicker", () => {
  it("moves a day along available, tentative, unavailable and not needed, dropping it when not needed", () => {
    const onChange = vi.fn();
    render(<Harness onChange={onChange} />);
    const first = screen.getByRole("button", { name: /Day 1/ });
    expect(first.textContent).toContain("Not needed");
    for (const expected of ["Available", "Tentative", "Unavailable", "Not needed"]) {
      fireEvent.click(first);
      expect(first.textContent).toContain(expected);
    }
    expect(onChange).toHaveBeenLastCalledWith({ d2: "unavailable" });
    fireEvent.click(screen.getByRole("button", { name: /Day 2/ }));
    expect(onChange).toHaveBeenLastCalledWith({});
  });
});
