-- A shot's size, angle and movement can be cleared like its other camera fields: clearing a value
-- across the shot list leaves those fields empty. New shots still start as a static close-up at
-- eye level.
alter table public.shots alter column type drop not null;
alter table public.shots alter column angle drop not null;
alter table public.shots alter column movement drop not null;
