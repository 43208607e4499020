// The audit samples of buttons, inputs and selection controls.
import { useState } from "react";

import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";
import { Checkbox } from "@/components/primitives/Checkbox";
import { DatePicker, DateRangePicker, type DateRange } from "@/components/primitives/DatePicker";
import { Input, Textarea } from "@/components/primitives/Input";
import { NumberStepper } from "@/components/primitives/NumberStepper";
import { RadioGroup, RadioGroupItem } from "@/components/primitives/RadioGroup";
import { SearchField } from "@/components/primitives/Search";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "@/components/primitives/Select";
import { Switch } from "@/components/primitives/Switch";
import { TextLink } from "@/components/primitives/TextLink/TextLink";
import { UiToggle } from "@/components/ui/toggle";
import { UiToggleGroup, UiToggleGroupItem } from "@/components/ui/toggle-group";
import { SampleRow, SubHeading } from "../SectionFrame";

const VARIANTS = ["primary", "secondary", "ghost", "destructive"] as const;
const SIZES = ["sm", "md", "lg"] as const;

export function ButtonSamples() {
  return (
    <>
      {VARIANTS.map((variant) => (
        <SampleRow key={variant} label={variant}>
          {SIZES.map((size) => (
            <Button key={size} variant={variant} size={size}>
              {variant} / {size}
            </Button>
          ))}
          <Button variant={variant} disabled>
            disabled
          </Button>
          <Button variant={variant} loading>
            loading
          </Button>
        </SampleRow>
      ))}
      <SampleRow label="with icons">
        <Button variant="primary" leadingIcon={<Icon name="plus" size="sm" />}>
          New Shot
        </Button>
        <Button variant="secondary" trailingIcon={<Icon name="chevron-down" size="sm" />}>
          Options
        </Button>
      </SampleRow>
      <SampleRow label="TextLink">
        <span style={{ fontSize: 13 }}>
          Read more in the <TextLink href="#docs">docs</TextLink>.
        </span>
        <TextLink href="https://github.com" external>
          View on GitHub ↗
        </TextLink>
        <TextLink href="#action">Standalone action link</TextLink>
      </SampleRow>
    </>
  );
}

const FIELD = { minWidth: 240 };

export function InputSamples() {
  const [stepper, setStepper] = useState(4);
  const [days, setDays] = useState([1, 3, 5, 7, 2]);
  const [shootDate, setShootDate] = useState<Date | undefined>();
  const [range, setRange] = useState<DateRange | undefined>({ from: new Date(2026, 4, 15), to: new Date(2026, 4, 20) });
  return (
    <>
      <SampleRow label="Text input: all states">
        <Input label="Default" placeholder="Placeholder text" reserveHelper containerStyle={FIELD} />
        <Input label="Error state" placeholder="Bad value" state="error" helperText="This field is required" containerStyle={FIELD} />
        <Input label="Warning" placeholder="Check this" state="warning" helperText="Double-check the value" containerStyle={FIELD} />
        <Input label="Success" placeholder="Valid!" state="success" helperText="Looks good!" containerStyle={FIELD} />
        <Input label="Disabled" placeholder="Can't edit" disabled reserveHelper containerStyle={FIELD} />
        <Input
          label="With leading icon"
          placeholder="Search…"
          leadingIcon={<Icon name="search" size="sm" />}
          reserveHelper
          containerStyle={FIELD}
        />
      </SampleRow>
      <SampleRow label="Textarea">
        <Textarea label="Notes" placeholder="Write something…" rows={3} containerStyle={FIELD} />
      </SampleRow>
      <SampleRow label="NumberStepper: standalone (digits animate)">
        {SIZES.map((size) => (
          <NumberStepper key={size} label={`size: ${size}`} size={size} value={stepper} onChange={setStepper} min={0} max={99} />
        ))}
        <NumberStepper label="Disabled" value={stepper} onChange={setStepper} disabled />
      </SampleRow>
      <SampleRow label="NumberStepper: cell mode (click to open popover stepper)">
        {days.map((value, index) => (
          <div key={index} style={{ width: 56, height: 36, border: "1px solid var(--border-sub)", borderRadius: "var(--radius-sm)" }}>
            <NumberStepper
              cell
              value={value}
              min={1}
              max={99}
              ariaLabel={`Day ${index + 1}`}
              onChange={(next) => setDays((current) => current.map((day, at) => (at === index ? next : day)))}
            />
          </div>
        ))}
        <span style={{ fontSize: 12, color: "var(--text-ter)" }}>← Day cells from Shot List table</span>
      </SampleRow>
      <SampleRow label="DatePicker single: all states">
        <DatePicker label="Shoot date" value={shootDate} onChange={setShootDate} />
        <DatePicker label="Error state" value={undefined} onChange={() => {}} state="error" helperText="Date required" />
        <DatePicker label="Disabled" value={undefined} onChange={() => {}} disabled />
      </SampleRow>
      <SampleRow label="DatePicker range: May 15 to 20 pre-selected, today dot visible">
        <DateRangePicker label="Shoot dates (range)" value={range} onChange={setRange} />
        <DateRangePicker label="Disabled range" value={undefined} onChange={() => {}} disabled />
      </SampleRow>
      <SampleRow label="Search: full + collapsed modes">
        <SearchField placeholder="Search…" showKbd />
        <SearchField compact iconLabel="Search" />
        <span style={{ fontSize: 12, color: "var(--text-ter)" }}>← icon-only (compact)</span>
      </SampleRow>
    </>
  );
}

const HALF = { opacity: 0.5 };

export function SelectionSamples() {
  const [checks, setChecks] = useState([false, true]);
  const [radio, setRadio] = useState("option-a");
  const [switches, setSwitches] = useState([false, true]);
  return (
    <>
      <SubHeading>Checkbox</SubHeading>
      <SampleRow>
        {["Unchecked (click to toggle)", "Checked (click to toggle)"].map((label, index) => (
          <label key={label} style={{ display: "inline-flex", alignItems: "center", gap: 8, fontSize: 13 }}>
            <Checkbox
              checked={checks[index]}
              onCheckedChange={(checked) => setChecks((current) => current.map((value, at) => (at === index ? checked === true : value)))}
            />
            {label}
          </label>
        ))}
        <label style={{ display: "inline-flex", alignItems: "center", gap: 8, fontSize: 13 }}>
          <Checkbox disabled />
          <span style={HALF}>Disabled</span>
        </label>
        <label style={{ display: "inline-flex", alignItems: "center", gap: 8, fontSize: 13 }}>
          <Checkbox disabled checked />
          <span style={HALF}>Disabled + checked</span>
        </label>
      </SampleRow>
      <SubHeading>Radio Group</SubHeading>
      <SampleRow>
        <RadioGroup value={radio} onValueChange={setRadio} style={{ display: "flex", gap: 16 }}>
          {[
            ["option-a", "Option A", false],
            ["option-b", "Option B", false],
            ["option-c", "Disabled", true],
          ].map(([value, label, disabled]) => (
            <label key={String(value)} style={{ display: "inline-flex", alignItems: "center", gap: 6, fontSize: 13 }}>
              <RadioGroupItem value={String(value)} disabled={Boolean(disabled)} />
              {label}
            </label>
          ))}
        </RadioGroup>
        <span style={{ fontSize: 12, color: "var(--text-sec)" }}>Selected: {radio}</span>
      </SampleRow>
      <SubHeading>Switch</SubHeading>
      <SampleRow>
        {switches.map((on, index) => (
          <label key={index} style={{ display: "inline-flex", alignItems: "center", gap: 8, fontSize: 13 }}>
            <Switch
              checked={on}
              onCheckedChange={(checked) => setSwitches((current) => current.map((value, at) => (at === index ? checked : value)))}
            />
            <span style={{ color: on ? "var(--text-pri)" : "var(--text-sec)", transition: "color 150ms" }}>{on ? "On" : "Off"}</span>
          </label>
        ))}
        <label style={{ display: "inline-flex", alignItems: "center", gap: 8, fontSize: 13 }}>
          <Switch disabled />
          Disabled
        </label>
      </SampleRow>
      <SubHeading>Toggle</SubHeading>
      <SampleRow>
        <UiToggle aria-label="Off">Off</UiToggle>
        <UiToggle aria-label="On" defaultPressed>
          On
        </UiToggle>
        <UiToggle aria-label="Disabled" disabled>
          Disabled
        </UiToggle>
      </SampleRow>
      <SubHeading>Toggle Group</SubHeading>
      <SampleRow>
        <UiToggleGroup type="single" defaultValue="b">
          {["a", "b", "c"].map((value) => (
            <UiToggleGroupItem key={value} value={value}>
              {value.toUpperCase()}
            </UiToggleGroupItem>
          ))}
        </UiToggleGroup>
      </SampleRow>
      <SubHeading>Select</SubHeading>
      <SampleRow>
        <Select>
          <SelectTrigger style={{ width: 200 }} aria-label="Scene time">
            <SelectValue placeholder="Select a scene time" />
          </SelectTrigger>
          <SelectContent>
            {["Day", "Dusk", "Night", "Dawn"].map((label) => (
              <SelectItem key={label} value={label.toLowerCase()}>
                {label}
              </SelectItem>
            ))}
          </SelectContent>
        </Select>
        <Select disabled>
          <SelectTrigger style={{ width: 200 }} aria-label="Disabled">
            <SelectValue placeholder="Disabled" />
          </SelectTrigger>
          <SelectContent>
            <SelectItem value="x">X</SelectItem>
          </SelectContent>
        </Select>
      </SampleRow>
    </>
  );
}
