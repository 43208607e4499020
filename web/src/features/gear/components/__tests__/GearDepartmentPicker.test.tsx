import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";

import { buildDepartmentList, deptLabel } from "../../model/departments";
import { GearDepartmentPicker } from "../GearDepartmentPicker";

const departments = buildDepartmentList([
  { id: "d1", user_id: "u1", value: "stunts", label: "Stunts", created_at: "2026-01-01" },
  { id: "d2", user_id: "u1", value: "drone-team", label: "Drone Team", created_at: "2026-01-02" },
]);
const hooks = vi.hoisted(() => ({ addDepartment: vi.fn(), removeDepartment: vi.fn() }));

vi.mock("../../data/useGearDepartments", () => ({
  useGearDepartments: () => ({
    departments,
    deptLabel: (value: string | null | undefined) => deptLabel(departments, value),
    addDepartment: hooks.addDepartment,
    removeDepartment: hooks.removeDepartment,
    isAdding: false,
  }),
}));

afterEach(() => {
  cleanup();
  vi.clearAllMocks();
});

function open(value: string | null) {
  const onValueChange = vi.fn();
  render(<GearDepartmentPicker value={value} onValueChange={onValueChange} ariaLabel="Department" />);
  fireEvent.click(screen.getByRole("button", { name: "Department" }));
  return onValueChange;
}

describe("GearDepartmentPicker", () => {
  it("shows the label of the value, or Select… without one", () => {
    render(<GearDepartmentPicker value="drone" onValueChange={vi.fn()} ariaLabel="A" />);
    render(<GearDepartmentPicker value={null} onValueChange={vi.fn()} ariaLabel="B" />);
    expect(screen.getByRole("button", { name: "A" }).textContent).toBe("Drone");
    expect(screen.getByRole("button", { name: "B" }).textContent).toBe("Select…");
  });

  it("picks the typed value lower-cased on Enter without storing a department", () => {
    const onValueChange = open("camera");
    fireEvent.change(screen.getByPlaceholderText("Search or type custom…"), { target: { value: " Drone " } });
    expect(screen.getByRole("button", { name: 'Create "Drone"' })).toBeTruthy();
    fireEvent.keyDown(screen.getByPlaceholderText("Search or type custom…"), { key: "Enter" });
    expect(onValueChange).toHaveBeenCalledWith("drone");
    expect(hooks.addDepartment).not.toHaveBeenCalled();
    expect(screen.queryByRole("dialog", { name: "Departments" })).toBeNull();
  });

  it("picks a listed department's value when its label is typed", () => {
    const onValueChange = open(null);
    fireEvent.change(screen.getByPlaceholderText("Search or type custom…"), { target: { value: "drone team" } });
    fireEvent.keyDown(screen.getByPlaceholderText("Search or type custom…"), { key: "Enter" });
    expect(onValueChange).toHaveBeenCalledWith("drone-team");
  });

  it("offers no Create row for an exact label, and removes a custom department at once", () => {
    open("stunts");
    fireEvent.change(screen.getByPlaceholderText("Search or type custom…"), { target: { value: "stunts" } });
    expect(screen.queryByRole("button", { name: /^Create/ })).toBeNull();
    expect(screen.getByRole("option", { name: "Stunts" }).getAttribute("aria-selected")).toBe("true");
    fireEvent.click(screen.getByRole("button", { name: "Remove department Stunts" }));
    expect(hooks.removeDepartment).toHaveBeenCalledWith("d1");
  });

  it("stores a department typed into Custom and picks its value", async () => {
    hooks.addDepartment.mockResolvedValue({ value: "grip-crew", label: "Grip Crew", isCustom: true, id: "d3" });
    const onValueChange = open(null);
    fireEvent.click(screen.getByRole("button", { name: "Custom" }));
    const field = screen.getByPlaceholderText("New department name…");
    fireEvent.change(field, { target: { value: "Grip Crew" } });
    fireEvent.keyDown(field, { key: "Enter" });
    expect(hooks.addDepartment).toHaveBeenCalledWith("Grip Crew");
    await vi.waitFor(() => expect(onValueChange).toHaveBeenCalledWith("grip-crew"));
  });
});
