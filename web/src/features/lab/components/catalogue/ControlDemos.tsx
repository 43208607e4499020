// The catalogue's buttons, inputs, steppers, date pickers, search and tabs.
import { useState } from "react";

import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";
import { DatePicker } from "@/components/primitives/DatePicker";
import { FieldStepper, Input, SelectField, Textarea, type FieldState } from "@/components/primitives/Input";
import { NumberStepper } from "@/components/primitives/NumberStepper";
import { SearchField } from "@/components/primitives/Search";
import { Tabs, TabsContent, TabsList, TabsTrigger } from "@/components/primitives/Tabs/Tabs";
import { CatalogueSection, DemoBox } from "./CatalogueFrame";

const VARIANTS = ["primary", "secondary", "ghost", "destructive"] as const;
const SIZES = ["sm", "md", "lg"] as const;
const STATES: readonly FieldState[] = ["default", "error", "warning", "success"];
const HELPERS: Readonly<Record<FieldState, string | undefined>> = {
  default: undefined,
  error: "Required.",
  warning: "Scene exists in another project.",
  success: "Looks good.",
};

export function ButtonDemos() {
  return (
    <CatalogueSection
      id="buttons"
      title="Buttons"
      description="Primary / Secondary / Ghost / Destructive × default · hover · pressed · disabled · loading × sm · md · lg."
    >
      {VARIANTS.map((variant) => (
        <DemoBox key={variant} label={variant} width={260}>
          {SIZES.map((size) => (
            <div key={size} style={{ display: "flex", gap: 6, flexWrap: "wrap" }}>
              <Button variant={variant} size={size}>
                Default
              </Button>
              <Button variant={variant} size={size} disabled>
                Disabled
              </Button>
              <Button variant={variant} size={size} loading>
                Loading
              </Button>
              <Button variant={variant} size={size} aria-label="Add" leadingIcon={<Icon name="plus" size={size} />}>
                New
              </Button>
            </div>
          ))}
        </DemoBox>
      ))}
    </CatalogueSection>
  );
}

export function InputDemos() {
  const [shots, setShots] = useState(4);
  return (
    <CatalogueSection
      id="inputs"
      title="Inputs"
      description="Text · Search · Select · Textarea · NumberStepper across all validation states."
    >
      {STATES.map((state) => (
        <DemoBox key={state} label={`state: ${state}`} width={260}>
          <Input label="Scene name" placeholder="e.g. INT. Diner - Morning" state={state} helperText={HELPERS[state]} />
          <Input search placeholder="Search gear…" state={state} helperText={state === "default" ? undefined : "Search state demo."} />
          <SelectField label="Format" state={state} helperText={state === "default" ? undefined : "Select demo."}>
            <option>Feature</option>
            <option>Short</option>
            <option>Commercial</option>
          </SelectField>
        </DemoBox>
      ))}
      <DemoBox label="textarea + stepper" width={260}>
        <Textarea label="Notes" placeholder="Write something…" rows={4} />
        <FieldStepper label="Shots" value={shots} onChange={setShots} min={0} max={99} />
        <Input label="Disabled" disabled />
      </DemoBox>
    </CatalogueSection>
  );
}

export function StepperDemos() {
  const [value, setValue] = useState(7);
  const [days, setDays] = useState([1, 3, 5]);
  return (
    <CatalogueSection
      id="number-stepper"
      title="NumberStepper"
      description="Standalone form field and cell-mode popover stepper. AnimateNumber provides smooth digit transitions."
    >
      <DemoBox label="Standalone: sizes" width={360}>
        {SIZES.map((size) => (
          <NumberStepper key={size} label={`size: ${size}`} size={size} value={value} onChange={setValue} min={0} max={99} />
        ))}
        <NumberStepper label="Disabled" value={value} onChange={setValue} disabled />
      </DemoBox>
      <DemoBox label="Standalone: states" width={320}>
        {STATES.map((state) => (
          <NumberStepper
            key={state}
            label={`state: ${state}`}
            state={state}
            helperText={state === "default" ? undefined : `${state} message`}
            reserveHelper
            value={value}
            onChange={setValue}
            min={0}
            max={99}
          />
        ))}
      </DemoBox>
      <DemoBox label="Cell mode: Day column (click each cell)" width={320}>
        <span style={{ fontSize: 12, color: "var(--text-sec)" }}>
          As used in Shot List table. Click cell → popover. Enter commits, Esc cancels.
        </span>
        <div style={{ display: "flex", gap: 6 }}>
          {days.map((day, index) => (
            <div key={index} style={{ width: 36, height: 36, border: "1px solid var(--border-sub)", borderRadius: "var(--radius-sm)" }}>
              <NumberStepper
                cell
                value={day}
                min={1}
                max={99}
                ariaLabel={`Day ${index + 1}`}
                onChange={(next) => setDays((current) => current.map((value, at) => (at === index ? next : value)))}
              />
            </div>
          ))}
        </div>
        <span data-testid="day-values" style={{ fontSize: 12 }}>
          Values: Day {days.join(", Day ")}
        </span>
      </DemoBox>
    </CatalogueSection>
  );
}

export function DateDemos() {
  const [unset, setUnset] = useState<Date | undefined>();
  const [wrap, setWrap] = useState<Date | undefined>(() => new Date());
  return (
    <CatalogueSection
      id="date-picker"
      title="DatePicker"
      description="Input trigger opening a popover calendar: today tinted teal step 3, the selected day solid teal step 9. Replaces the classic calendar."
    >
      <DemoBox label="Default (unset)">
        <DatePicker label="Shoot date" value={unset} onChange={setUnset} />
      </DemoBox>
      <DemoBox label="With value">
        <DatePicker label="Wrap date" value={wrap} onChange={setWrap} />
      </DemoBox>
      <DemoBox label="All states">
        <DatePicker label="Error" value={undefined} onChange={() => {}} state="error" helperText="Date is required" />
        <DatePicker label="Warning" value={undefined} onChange={() => {}} state="warning" helperText="Date may conflict" />
        <DatePicker label="Disabled" value={undefined} onChange={() => {}} disabled />
      </DemoBox>
    </CatalogueSection>
  );
}

export function SearchDemos() {
  return (
    <CatalogueSection
      id="search"
      title="Search"
      description="Full mode (240px, ⌘K hint) and compact/collapsed mode (32×32 icon). collapseBelow=1440 for topbar."
    >
      <DemoBox label="Full mode">
        <SearchField placeholder="Search shots, gear, cast…" showKbd />
      </DemoBox>
      <DemoBox label="Compact (icon-only)">
        <SearchField compact iconLabel="Open search" />
      </DemoBox>
      <DemoBox label="No ⌘K hint">
        <SearchField placeholder="Filter list…" showKbd={false} />
      </DemoBox>
      <DemoBox label="Disabled">
        <SearchField placeholder="Search…" disabled />
      </DemoBox>
    </CatalogueSection>
  );
}

export function TabsDemos() {
  const [segment, setSegment] = useState("overview");
  return (
    <CatalogueSection
      id="tabs"
      title="Tabs"
      description="Underline variant for page-level navigation; segmented variant for page-level content filters."
    >
      <DemoBox label="Underline" width={360}>
        <Tabs variant="underline" defaultValue="shots">
          <TabsList>
            <TabsTrigger value="overview">Overview</TabsTrigger>
            <TabsTrigger value="shots">Shots</TabsTrigger>
            <TabsTrigger value="gear">Gear</TabsTrigger>
            <TabsTrigger value="finance" disabled>
              Finance
            </TabsTrigger>
          </TabsList>
          <TabsContent value="shots">Shots tab content.</TabsContent>
        </Tabs>
      </DemoBox>
      <DemoBox label="Segmented" width={360}>
        <Tabs variant="segmented" value={segment} onValueChange={setSegment}>
          <TabsList aria-label="Segmented tabs demo">
            <TabsTrigger value="overview">Overview</TabsTrigger>
            <TabsTrigger value="shots">Shots</TabsTrigger>
            <TabsTrigger value="gear">Gear</TabsTrigger>
          </TabsList>
        </Tabs>
      </DemoBox>
    </CatalogueSection>
  );
}
