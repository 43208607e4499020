-- New accounts start onboarding as not finished, so a reload part-way through resumes at the
-- stored step. Accounts made before this keep null: whether they finished is not known.
alter table public.profiles alter column onboarding_completed set default false;
