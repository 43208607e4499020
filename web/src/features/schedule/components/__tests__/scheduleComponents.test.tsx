import { act, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { DayWeather } from "../DayWeather";
import { DurationInput } from "../DurationInput";
import { MapEmbed } from "../MapEmbed";
import { ShootDayLabel } from "../ShootDayLabel";

describe("DurationInput", () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  const field = () => screen.getByLabelText("Duration in minutes") as HTMLInputElement;

  it.each([
    ["1.5h", 90],
    ["2h 15", 135],
    ["45m", 45],
  ])("typing %s commits %i once typing stops", (typed, minutes) => {
    const onChange = vi.fn();
    render(<DurationInput value={10} onChange={onChange} />);
    fireEvent.focus(field());
    fireEvent.change(field(), { target: { value: typed } });
    act(() => vi.advanceTimersByTime(349));
    expect(onChange).not.toHaveBeenCalled();
    act(() => vi.advanceTimersByTime(1));
    expect(onChange).toHaveBeenCalledWith(minutes);
  });

  it("puts the value back when the text is no duration, and steps by five with Shift", () => {
    const onChange = vi.fn();
    render(<DurationInput value={10} onChange={onChange} />);
    fireEvent.focus(field());
    fireEvent.change(field(), { target: { value: "abc" } });
    fireEvent.blur(field());
    expect(field().value).toBe("10");
    expect(onChange).not.toHaveBeenCalled();
    fireEvent.focus(field());
    fireEvent.keyDown(field(), { key: "ArrowUp", shiftKey: true });
    act(() => vi.advanceTimersByTime(200));
    expect(onChange).toHaveBeenCalledWith(15);
  });

  it("offers presets while focused, highlights the current one and commits a choice at once", () => {
    const onChange = vi.fn();
    render(<DurationInput value={30} onChange={onChange} />);
    fireEvent.focus(field());
    expect(screen.getByRole("button", { name: "30" }).getAttribute("aria-pressed")).toBe("true");
    fireEvent.click(screen.getByRole("button", { name: "1.5h" }));
    expect(onChange).toHaveBeenCalledWith(90);
  });

  it("does not call back for the value it already has, and marks 0 while not focused", () => {
    const onChange = vi.fn();
    render(<DurationInput value={0} onChange={onChange} />);
    expect(field().className).toContain("font-bold");
    fireEvent.focus(field());
    fireEvent.keyDown(field(), { key: "Enter" });
    expect(onChange).not.toHaveBeenCalled();
  });
});

describe("ShootDayLabel", () => {
  it("names the day with its total and date, or alone", () => {
    const { rerender } = render(<ShootDayLabel dayNumber={3} totalDays={12} date="2026-03-14" />);
    expect(document.body.textContent).toBe("Day 3 of 12 (14/03/2026)");
    rerender(<ShootDayLabel dayNumber={3} totalDays={0} date="soon" />);
    expect(document.body.textContent).toBe("Day 3");
  });
});

describe("DayWeather and MapEmbed", () => {
  const rain = {
    temp: 12,
    tempMin: 8,
    tempMax: 15,
    conditions: "Rain",
    icon: "CloudRain",
    weatherCode: 61,
    sunrise: null,
    sunset: null,
    precipitationProbability: 60,
    windSpeedMax: null,
  };

  it.each([
    [{ hasLocation: true, servicesConfigured: false }, "No weather service is configured"],
    [{ hasLocation: false, servicesConfigured: true }, "Add a location with an address to see the weather"],
    [{ hasLocation: true, servicesConfigured: true, stale: true }, "The stored forecast is for another date or place"],
  ])("says why there is no weather (%j)", (props, text) => {
    render(<DayWeather weather={null} source="none" {...props} />);
    expect(screen.getByText(text)).toBeTruthy();
  });

  it("shows the temperatures, conditions and where a manual entry came from", () => {
    render(<DayWeather weather={rain} source="manual" hasLocation servicesConfigured />);
    expect(document.body.textContent).toContain("8° – 15°Rain60% rain· Entered by hand");
  });

  it("shows a placeholder without coordinates or without a map host, and the map with both", () => {
    const { rerender } = render(<MapEmbed lat={0} lon={2.35} address="Quai de Valmy" embedUrl="https://maps.example/embed" />);
    expect(screen.getByText("Quai de Valmy")).toBeTruthy();
    rerender(<MapEmbed lat={48.87} lon={2.36} embedUrl="" />);
    expect(screen.getByText("Map previews are not configured")).toBeTruthy();
    rerender(<MapEmbed lat={48.87} lon={2.36} embedUrl="https://maps.example/embed" />);
    expect(screen.getByTitle("Location map").getAttribute("src")).toBe("https://maps.example/embed?q=48.87%2C2.36&z=15&output=embed");
  });
});
